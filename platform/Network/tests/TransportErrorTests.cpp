/*
 * Drives requests through the provider against loopback listeners and checks which
 * TransportErrorKind each failure gives: refused connection, timeout, cancellation, untrusted
 * certificate and disallowed plain HTTP. Tests that need a request to stay pending use a
 * SilentListener, then end it by moving a manual clock or by cancelling. Results are awaited by
 * running the main run loop, while the session's task lists arrive on another thread.
 */
#include <algorithm>
#include <atomic>
#include <filesystem>

#include "LoopbackServer.h"
#include "Network/NetworkSettings.h"
#include "SelfSignedCertificate.h"
#include "TestSupport/ManualClockScope.h"
#include "TestSupport/SettingOverrides.h"
#include "WireTest.h"

using TransportErrorTests = WireTest;

TEST_F(TransportErrorTests, aRefusedConnectionCannotConnect) {
    const auto port = std::to_string(closedLoopbackPort());
    const TestTarget target(*URL::fromString("http://127.0.0.1:" + port + "/"), "step/order_new");
    expectError(send(target), TransportErrorKind::cannotConnect);
}

TEST_F(TransportErrorTests, aServerThatNeverAnswersTimesOutAfterTheIntervalOnTheClock) {
    const test_support::ManualClockScope clock;
    SilentListener silent;
    const auto outcome = start(TestTarget(silent.url("/"), "step/gender_json"));
    // The timeout timer must be pending before the clock moves; a timer set after the advance
    // would count from the later time and not fire at 60 seconds.
    ASSERT_TRUE(clock->waitForPendingTimers(1, std::chrono::seconds(30)));
    clock->advance(59.5);
    // The clock stands at 59.5 s, so the request must still be open. The 50 ms are real time,
    // giving an early result the chance to show up; the next 0.5 s completes the 60 s interval.
    EXPECT_FALSE(platform::MainRunLoop::runUntil([&] { return outcome->done(); }, std::chrono::milliseconds(50)));
    clock->advance(0.5);
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return outcome->done(); }));
    expectError(*outcome->result, TransportErrorKind::timedOut);
}

TEST_F(TransportErrorTests, cancellingARequestEndsItAsCancelled) {
    SilentListener silent;
    std::shared_ptr<RequestHandle> handle;
    const auto outcome = start(TestTarget(silent.url("/"), "step/order_info/1"), &handle);
    EXPECT_FALSE(handle->isCancelled());
    handle->cancel();
    EXPECT_TRUE(handle->isCancelled());
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return outcome->done(); }));
    EXPECT_TRUE(outcome->onMainThread);
    expectError(*outcome->result, TransportErrorKind::cancelled);
}

TEST_F(TransportErrorTests, theSessionListsRunningUploadTasksApartAndCancelsThem) {
    SilentListener silent;
    std::vector<std::shared_ptr<Outcome>> uploads;
    for (int index = 1; index <= 3; ++index) {
        // Three separate uploads, with parts named img_1 to img_3, so the count checked below is
        // 3.
        const MultipartFormPart photo{{1, 2, 3}, "img_" + std::to_string(index), "user_photo", "image/jpeg"};
        uploads.push_back(start(TestTarget(silent.url("/step/"), "upload_img_one/5", HTTPMethod::post,
                                           RequestTask::multipartUpload({photo}))));
    }
    // One ordinary request runs beside the uploads, to show that it is listed apart from them and
    // survives their cancellation.
    std::shared_ptr<RequestHandle> dataHandle;
    const auto data = start(TestTarget(silent.url("/"), "step/orders_info/"), &dataHandle);

    // Atomic because the handler writes these off the main thread while the run loop predicate
    // reads them. listedOnMainThread starts as true, so the check below passes only if the handler
    // really stored false.
    std::atomic<bool> listed = false;
    std::atomic<bool> listedOnMainThread = true;
    std::atomic<std::size_t> dataCount = 0;
    std::atomic<std::size_t> uploadCount = 0;
    const auto session = provider.session();
    session->getTasksWithCompletionHandler([&](URLSession::TaskList dataTasks, URLSession::TaskList uploadTasks) {
        listedOnMainThread = platform::Thread::isMainThread();
        dataCount = dataTasks.size();
        uploadCount = uploadTasks.size();
        for (const auto& task : uploadTasks) {
            EXPECT_EQ(task->kind(), URLSessionTask::Kind::upload);
            EXPECT_EQ(task->state(), URLSessionTask::State::running);
            task->cancel();
        }
        // Set last: once the main thread sees it, the counts and the thread flag are already
        // stored.
        listed = true;
    });
    ASSERT_TRUE(platform::MainRunLoop::runUntil(
        [&] { return listed && std::ranges::all_of(uploads, [](const auto& upload) { return upload->done(); }); }));
    EXPECT_FALSE(listedOnMainThread);
    EXPECT_EQ(dataCount, 1U);
    EXPECT_EQ(uploadCount, 3U);
    for (const auto& upload : uploads) expectError(*upload->result, TransportErrorKind::cancelled);
    EXPECT_FALSE(data->done());

    dataHandle->cancel();
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return data->done(); }));
    // Turns true only if both lists come back empty, so finished and cancelled tasks must have
    // left the session.
    std::atomic<bool> empty = false;
    provider.session()->getTasksWithCompletionHandler(
        [&](URLSession::TaskList dataTasks, URLSession::TaskList uploadTasks) {
            empty = dataTasks.empty() && uploadTasks.empty();
        });
    EXPECT_TRUE(platform::MainRunLoop::runUntil([&] { return empty.load(); }));
}

TEST_F(TransportErrorTests, anUntrustedCertificateIsRefusedUntilTheCAFileSettingNamesIt) {
    const SelfSignedCertificate certificate;
    LoopbackServer server(certificate);
    const TestTarget target(server.url("/"), "step/subscription_info");
    expectError(send(target), TransportErrorKind::tlsFailure);
    // The handshake fails before any HTTP request is sent, so the server has recorded nothing.
    EXPECT_TRUE(server.received().empty());

    const auto caFile = std::filesystem::path(testing::TempDir()) / "orvelle-test-ca.pem";
    certificate.writePEM(caFile);
    platform::Settings::shared().override(platform::caFileSetting.name, caFile.string());
    const auto result = send(target);
    // Undone before the checks, because a failing ASSERT returns from the test at once and would
    // leave the override and the file behind.
    platform::Settings::shared().removeOverride(platform::caFileSetting.name);
    std::filesystem::remove(caFile);
    EXPECT_EQ(responseOf(result).statusCode, 200);
    // One request, not two: the refused attempt never counted. Stopping here on a mismatch also
    // protects the index below.
    ASSERT_EQ(server.received().size(), 1U);
    EXPECT_EQ(server.received()[0].target, "/step/subscription_info");
}

TEST_F(TransportErrorTests, aPlainAddressIsRefusedUnlessThePlainHttpSettingAllowsIt) {
    LoopbackServer server;
    const TestTarget target(server.url("/"), "step/subscription_info");
    const auto sendWithPlainHttp = [&](const std::string& allowed) {
        // The override object outlives the send, as the return value is made before locals are
        // destroyed.
        const test_support::SettingOverrides plainHttp({{platform::plainHttpSetting.name, allowed}});
        return send(target);
    };
    // A disallowed plain address is reported with the same kind as a refused certificate, and
    // nothing reaches the server.
    expectError(sendWithPlainHttp("off"), TransportErrorKind::tlsFailure);
    EXPECT_TRUE(server.received().empty());
    EXPECT_EQ(responseOf(sendWithPlainHttp("on")).statusCode, 200);
}
