#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Common/Network/ServerConfiguration.h"
#include "Dispatch/MainRunLoop.h"
#include "Promises/Promise.h"
#include "TestSupport/SettingOverrides.h"

// Points the maker's server, its upload hosts, the search service and the web site at `host` ("localhost:40123")
// over `scheme` (plain HTTP by default) while it lives.
class LoopbackSettings : public test_support::SettingOverrides {
public:
    explicit LoopbackSettings(const std::string& host, const std::string& scheme = "http")
        : SettingOverrides({{serverSchemeSetting.name, scheme},
                            {serverDomainSetting.name, host},
                            {searchSchemeSetting.name, scheme},
                            {searchHostSetting.name, host},
                            {webSiteSetting.name, scheme + "://" + host + "/"}}) {}
};

// Runs the main queue until the promise settles (the replies of the request providers arrive there).
template <class T>
void waitUntilSettled(const Promise<T>& promise) {
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return !promise.isPending(); })) << "the promise did not settle";
}

// Runs `work` on a background thread, as the callers of the list service do, and the main queue until it has ended.
// Gives the error it threw, if any.
template <class Work>
std::optional<platform::Error> runInBackground(Work work) {
    const Promise<void> running([work](const Promise<void>::Resolve& resolve, const Promise<void>::Reject&) {
        work();
        resolve();
    });
    waitUntilSettled(running);
    return running.error();
}
