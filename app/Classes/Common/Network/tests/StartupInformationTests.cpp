#include <gtest/gtest.h>

#include "Common/Network/InfoResponse.h"
#include "Common/Network/Providers.h"
#include "Common/Network/tests/StandinTest.h"

using StartupInformationTest = StandinTest;

TEST_F(StartupInformationTest, theServersChoiceNamesTheFlowAndAMissingOneGivesTheBasicFlow) {
    standin.setOnboarding("on_video");
    const auto named = send<InfoResponse>(trackingProvider(), TrackingAPI::info());
    // The message is evaluated only if the assertion fails, which is when there is an error to
    // describe.
    ASSERT_TRUE(named.value()) << named.error()->description();
    EXPECT_EQ((*named.value())->boardInstructor(), BoardInstructor::on_video);

    standin.setOnboarding(std::nullopt);
    const auto unnamed = send<InfoResponse>(trackingProvider(), TrackingAPI::info());
    ASSERT_TRUE(unnamed.value());
    EXPECT_FALSE((*unnamed.value())->onboarding);
    EXPECT_EQ((*unnamed.value())->boardInstructor(), BoardInstructor::on_basic);
}

TEST_F(StartupInformationTest, anUnansweredRequestEndsWithTheSendersTimeout) {
    standin.injectFault(standin::Endpoint::subscriptionInfo, standin::Fault::noAnswer());
    const auto reply = Promise<std::shared_ptr<InfoResponse>>(performRequest<InfoResponse>(trackingProvider(),
                                                                                           TrackingAPI::info()))
                           .timeout(10);
    // Waits in real time until the request has arrived, so that the clock moves only while an
    // answer is outstanding.
    ASSERT_TRUE(standin.waitForRequests(standin::Endpoint::subscriptionInfo, 1, std::chrono::seconds(30)));
    // At 9.9 seconds the promise must still be pending; the further 0.1 reaches the limit of 10
    // and rejects it.
    clock->advance(9.9);
    EXPECT_TRUE(reply.isPending());
    clock->advance(0.1);
    waitUntilSettled(reply);
    ASSERT_TRUE(reply.error());
    EXPECT_TRUE(reply.error()->is<PromiseError>());
}
