#pragma once

#include <gtest/gtest.h>

#include "Common/Network/MapResponse.h"
#include "Common/Network/tests/WireTestSupport.h"
#include "TestSupport/ManualClockScope.h"
#include "standin/MakerStandin.h"

// The maker stand-in serving on loopback, its clock standing still until it is advanced.
inline std::unique_ptr<standin::MakerStandin> startedStandin(standin::StandinOptions options = {}) {
    options.clock = standin::ClockMode::manual;
    auto server = std::make_unique<standin::MakerStandin>(std::move(options));
    server->start();
    return server;
}

// Tests against the maker stand-in on loopback, its clock standing still; the app's settings point at it and the
// app's clock is a manual one.
class StandinTest : public testing::Test {
protected:

    // The host of the stand-in's root, port included.
    std::string host() const { return "localhost:" + std::to_string(standin.port()); }

    // Sends one request through `provider`, waits for its settlement and gives its promise.
    template <JSONModel Model, class Target>
    Promise<std::shared_ptr<Model>> send(const RequestProvider<Target>& provider, Target target) {
        Promise<std::shared_ptr<Model>> reply(performRequest<Model>(provider, std::move(target)));
        waitUntilSettled(reply);
        return reply;
    }

    std::unique_ptr<standin::MakerStandin> server = startedStandin();
    standin::MakerStandin& standin = *server;
    LoopbackSettings settings{host()};
    test_support::ManualClockScope clock;
};
