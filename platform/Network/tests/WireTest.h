/*
 * A test calls start when it wants to keep hold of a running request, or send to block until the
 * transport result is in. Both share one Outcome with the completion closure, which fills it in.
 * responseOf and expectError then turn an unexpected kind of result into a test failure.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "Dispatch/MainRunLoop.h"
#include "Dispatch/Thread.h"
#include "Network/RequestProvider.h"
#include "TestTarget.h"

// Sends targets through a provider and waits on the main run loop for each result, checking that it arrives there.
class WireTest : public testing::Test {
protected:
    struct Outcome {
        std::optional<TransportResult> result;
        bool onMainThread = false;
        bool done() const { return result.has_value(); }
    };

    std::shared_ptr<Outcome> start(const TestTarget& target, std::shared_ptr<RequestHandle>* handle = nullptr) {
        auto outcome = std::make_shared<Outcome>();
        // The closure holds its own reference to the Outcome, so a completion that arrives after
        // the test has stopped waiting still writes to live memory.
        auto started = provider.request(target, [outcome](TransportResult result) {
            outcome->onMainThread = platform::Thread::isMainThread();
            outcome->result = std::move(result);
        });
        if (handle) *handle = started;
        return outcome;
    }

    TransportResult send(const TestTarget& target) {
        const auto outcome = start(target);
        EXPECT_TRUE(platform::MainRunLoop::runUntil([&] { return outcome->done(); }));
        EXPECT_TRUE(outcome->onMainThread);
        return outcome->result.value_or(TransportError{TransportErrorKind::other, "no result"});
    }

    static HTTPResponse responseOf(const TransportResult& result) {
        if (const auto* error = std::get_if<TransportError>(&result)) ADD_FAILURE() << error->description();
        // ADD_FAILURE does not return, so for an error std::get throws here and the caller gets no
        // response.
        return std::get<HTTPResponse>(result);
    }
    static void expectError(const TransportResult& result, TransportErrorKind kind) {
        if (const auto* response = std::get_if<HTTPResponse>(&result)) {
            ADD_FAILURE() << "a response with status " << response->statusCode;
            return;
        }
        const auto& error = std::get<TransportError>(result);
        EXPECT_EQ(error.kind, kind) << error.description();
    }

    RequestProvider<TestTarget> provider;
};
