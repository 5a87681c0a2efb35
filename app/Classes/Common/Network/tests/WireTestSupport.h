#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "Common/Network/ServerConfiguration.h"
#include "Dispatch/MainRunLoop.h"
#include "Dispatch/ManualClock.h"
#include "Promises/Promise.h"

// Points the maker's server, its upload hosts and the search service at `host` ("localhost:40123") over plain HTTP
// while it lives.
class LoopbackSettings {
public:
    explicit LoopbackSettings(const std::string& host) {
        auto& settings = Settings::shared();
        settings.override(serverSchemeSetting.name, "http");
        settings.override(serverDomainSetting.name, host);
        settings.override(searchSchemeSetting.name, "http");
        settings.override(searchHostSetting.name, host);
    }
    ~LoopbackSettings() {
        for (const auto& setting : {serverSchemeSetting, serverDomainSetting, searchSchemeSetting, searchHostSetting}) {
            Settings::shared().removeOverride(setting.name);
        }
    }
    LoopbackSettings(const LoopbackSettings&) = delete;
    LoopbackSettings& operator=(const LoopbackSettings&) = delete;
};

// A manual clock as the current clock while it lives, so that no promise timeout fires unless the test moves it.
struct ManualClockScope {
    ManualClockScope() = default;
    ~ManualClockScope() { Clock::setCurrent(previous); }
    ManualClockScope(const ManualClockScope&) = delete;
    ManualClockScope& operator=(const ManualClockScope&) = delete;

    std::shared_ptr<Clock> previous = Clock::current();
    std::shared_ptr<ManualClock> clock = ManualClock::install();
};

// One environment variable set (or removed, with none) while it lives.
class EnvironmentScope {
public:
    EnvironmentScope(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
        if (const char* previous = std::getenv(name_.c_str())) previous_ = previous;
        set(value);
    }
    ~EnvironmentScope() { set(previous_); }
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

    void set(const std::optional<std::string>& value) const {
        if (value) {
            ::setenv(name_.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }

private:
    std::string name_;
    std::optional<std::string> previous_;
};

// Runs the main queue until the promise settles (the replies of the request providers arrive there).
template <class T>
void waitUntilSettled(const Promise<T>& promise) {
    ASSERT_TRUE(MainRunLoop::runUntil([&] { return !promise.isPending(); })) << "the promise did not settle";
}

// Runs `work` on a background thread, as the callers of the list service do, and the main queue until it has ended.
// Gives the error it threw, if any.
template <class Work>
std::optional<Error> runInBackground(Work work) {
    const Promise<void> running([work](const Promise<void>::Resolve& resolve, const Promise<void>::Reject&) {
        work();
        resolve();
    });
    waitUntilSettled(running);
    return running.error();
}
