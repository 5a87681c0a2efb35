/*
 * Runs whole image loads against the loopback server, through views and through the shared loader,
 * and checks what is shown, what is cached and how many requests were sent. The request count is
 * the main evidence for shared, queued and cached loads, since the results alone would look the
 * same. Held-back pictures keep chosen downloads open, and the manual clock drives the fades, so
 * the tests can look at states that would otherwise pass too quickly.
 */
#include <chrono>
#include <thread>

#include "LoadingFixture.h"
#include "LoopbackServer.h"

namespace {

class LoadingTests : public LoadingFixture {};

TEST_F(LoadingTests, aDownsampledLoadFitsTheViewAndKeepsTheOriginalUnderTheURL) {
    const auto view = makeView({100, 100});
    const auto url = imageURL("portrait", 1200, 900);
    auto loadOptions = options();
    // A view of 100 points at scale 2 needs 200 pixels on its longer side, so the 1200 x 900
    // picture becomes 200 x 150.
    loadOptions.processing = ImageProcessing::downsampling(view->bounds().size, 2);
    loadOptions.keepOriginalImage = true;
    loadOptions.decodeInBackground = true;
    // Names the downsampled entry; the original is kept under the same URL text without it.
    const auto identifier = loadOptions.processing->identifier();

    const auto loaded = imageOf(load(view, url, loadOptions));
    ASSERT_TRUE(loaded.image);
    EXPECT_EQ(loaded.origin, ImageOrigin::network);
    EXPECT_EQ(loaded.image->bitmap().width, 200);
    EXPECT_EQ(loaded.image->bitmap().height, 150);
    EXPECT_EQ(loaded.image->scale(), 2);
    EXPECT_EQ(view->image(), loaded.image);

    // The original is there as the image shows, for a screen that saves it at once; the thumbnail's copy follows.
    EXPECT_TRUE(cache->isCached(url.absoluteString())) << "the original, under the URL text alone";
    // The thumbnail may be stored after the completion has run, so the main queue has to come to
    // rest before its entry is looked up.
    EXPECT_TRUE(platform::MainRunLoop::runUntil([&] { return platform::MainRunLoop::isIdle(); }));
    EXPECT_TRUE(cache->isCached(url.absoluteString(), identifier));
    // The thumbnail is kept on disk in the format of its original.
    const auto thumbnail = cache->disk().read(url.absoluteString(), identifier);
    ASSERT_TRUE(thumbnail);
    const auto stored = platform::ImageCodec::inspect(thumbnail->data);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->format, platform::ImageFormat::jpeg);
    EXPECT_EQ(stored->width, 200);
    EXPECT_EQ(thumbnail->scale, 2);
    // Reads the original back to see that it kept its full 1200 x 900 pixels and is not the
    // thumbnail under another key.
    bool found = false;
    cache->imageForKey(url.absoluteString(), "", [&](std::optional<CachedImage> original) {
        ASSERT_TRUE(original);
        EXPECT_EQ(original->image->bitmap().width, 1200);
        EXPECT_EQ(original->image->bitmap().height, 900);
        found = true;
    });
    EXPECT_TRUE(platform::MainRunLoop::runUntil([&] { return found; }));
}

TEST_F(LoadingTests, loadsOfOneURLShareOneDownload) {
    const auto url = imageURL("shared", 400, 300);
    auto small = options();
    small.processing = ImageProcessing::downsampling({50, 50}, 2);
    // The three loads share the bytes but not the decoding: the first asks for 50 points at scale
    // 2 and gets 100 pixels, the second keeps the full width of 400.
    const auto first = load(makeView(), url, small);
    const auto second = load(makeView(), url, options());
    const auto third = retrieve(url, options());

    EXPECT_EQ(imageOf(first).image->bitmap().width, 100);
    EXPECT_EQ(imageOf(second).image->bitmap().width, 400);
    EXPECT_TRUE(imageOf(third).image);
    // One request for three results shows that the later loads joined the first download.
    EXPECT_EQ(imageRequests(), 1u);
}

TEST_F(LoadingTests, aReusedViewOnlyEverShowsItsLatestImage) {
    const auto earlier = imageURL("earlier", 300, 200);
    const auto later = imageURL("later", 200, 300);
    const auto reused = makeView();
    const auto other = makeView();

    // Another view waits for the earlier image too, so its download goes on after the reused view moves on; it is
    // held back until the later image has been shown.
    server.holdBack("earlier");
    // The order matters: the other view must be waiting for the earlier picture before the reused
    // view turns to the later one, or the first download would lose its last load and be
    // cancelled.
    const auto replaced = load(reused, earlier, options());
    const auto waiting = load(other, earlier, options());
    const auto current = load(reused, later, options());

    // Replacing a view's load ends the old one with a cancellation, though the download itself is
    // still running.
    EXPECT_EQ(errorOf(replaced).kind, ImageLoadError::Kind::cancelled);
    EXPECT_EQ(imageOf(current).image->bitmap().width, 200);
    EXPECT_FALSE(waiting->done());
    server.letGo();
    EXPECT_EQ(imageOf(waiting).image->bitmap().width, 300);
    // The earlier picture has now arrived, and the reused view must still show the 200 pixel wide
    // later one.
    EXPECT_EQ(reused->image()->bitmap().width, 200);
    EXPECT_EQ(other->image()->bitmap().width, 300);
    // The replaced load heard of its cancellation and got no second call when the shared download
    // ended.
    EXPECT_EQ(replaced->calls, 1);
    // One request for each picture: the second load of the earlier one sent none.
    EXPECT_EQ(imageRequests(), 2u);

    // Cancelling a view's load leaves it empty, and its completion hears of the cancellation only.
    const auto cancelledView = makeView();
    const auto cancelled = load(cancelledView, imageURL("cancelled", 120, 80), options());
    RemoteImage::cancel(*cancelledView);
    EXPECT_EQ(errorOf(cancelled).kind, ImageLoadError::Kind::cancelled);
    // Lets work still waiting on the main queue run, so that a late image or a second completion
    // would show in the checks below.
    platform::MainRunLoop::drain();
    EXPECT_FALSE(cancelledView->image());
    EXPECT_EQ(cancelled->calls, 1);
}

TEST_F(LoadingTests, atMostSixDownloadsRunAtOnceAndTheOthersWaitTheirTurnUnsent) {
    std::vector<std::shared_ptr<Outcome>> running;
    // Six held pictures take up every place that SharedDownloads::maximumRunning allows, so
    // whatever is asked for next has to queue.
    for (const auto* name : {"held-a", "held-b", "held-c", "held-d", "held-e", "held-f"}) {
        server.holdBack(name);
        running.push_back(retrieve(imageURL(name, 40, 30), options()));
    }
    // Queued ahead of the next load, so its leaving also shows that a gap in the queue does not
    // stop those behind it.
    const auto leavingView = makeView();
    const auto left = load(leavingView, imageURL("left", 40, 30), options());
    const auto queued = retrieve(imageURL("queued", 40, 30), options());

    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return imageRequests() == 6; }));
    // The absence of a seventh request can only be watched for a while: 300 milliseconds pass
    // without one.
    EXPECT_FALSE(platform::MainRunLoop::runUntil([&] { return imageRequests() > 6; }, std::chrono::milliseconds(300)));
    EXPECT_FALSE(queued->done());
    // The download has not been sent, so leaving just removes it from the queue and frees no
    // running place.
    RemoteImage::cancel(*leavingView);
    EXPECT_EQ(errorOf(left).kind, ImageLoadError::Kind::cancelled);

    // As held downloads end, the freed places go to the queue, which now contains only the last
    // picture.
    server.letGo();
    EXPECT_EQ(imageOf(queued).image->bitmap().width, 40);
    for (const auto& outcome : running) EXPECT_TRUE(imageOf(outcome).image);
    EXPECT_EQ(imageRequests(), 7u);  // the load that left before its turn was never sent
}

TEST_F(LoadingTests, aDownloadedImageFadesInAndOneFromMemoryAppearsAtOnce) {
    const auto placeholder = UIImage::make(platform::Bitmap{1, 1, {0, 0, 0, 255}});
    auto loadOptions = options();
    loadOptions.fadeDuration = 1.0;
    loadOptions.placeholder = placeholder;
    const auto url = imageURL("fading", 160, 120);

    const auto view = makeView();
    const auto downloaded = load(view, url, loadOptions);
    // The placeholder is set within the load call, before the main queue has run.
    EXPECT_EQ(view->image(), placeholder);
    const auto image = imageOf(downloaded).image;
    EXPECT_EQ(view->image(), image);
    // The fade runs on the manual clock, so it is still in progress here however long the download
    // took in real time.
    const auto fade = view->animationForProperty("transition");
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->duration, 1.0);
    EXPECT_TRUE(fade->options.contains(UIViewAnimationOptions::transitionCrossDissolve()));
    // Exactly the fade's duration of 1 second, after which the animation has to be gone.
    clock->advance(1);
    EXPECT_FALSE(view->animationForProperty("transition"));

    const auto again = makeView();
    const auto fromMemory = load(again, url, loadOptions);
    // The main queue has not run since the call, so the completion must have been called inside
    // it.
    ASSERT_TRUE(fromMemory->done()) << "an image in memory is there before the load call returns";
    EXPECT_EQ(std::get<RetrievedImage>(*fromMemory->result).origin, ImageOrigin::memory);
    EXPECT_EQ(again->image(), image);
    EXPECT_FALSE(again->animationForProperty("transition"));
}

// One case for each way a load can fail, from the server's answer to having no URL at all. A
// status code is reported only where the server's status was the failure; the others leave it at
// 0.
TEST_F(LoadingTests, failuresReachTheCompletionAndLeaveThePlaceholder) {
    const auto placeholder = UIImage::make(platform::Bitmap{1, 1, {9, 9, 9, 255}});
    const auto refused = "http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/img/a_100x100.jpg";
    const struct {
        const char* what;
        std::optional<URL> url;
        ImageLoadError::Kind kind;
        int statusCode;
    } cases[] = {
        {"not found", server.url("/img/nothing-here"), ImageLoadError::Kind::badStatus, 404},
        {"not an image", server.url("/page"), ImageLoadError::Kind::undecodable, 0},
        {"refused connection", URL::fromString(refused), ImageLoadError::Kind::transport, 0},
        {"no URL", std::nullopt, ImageLoadError::Kind::noURL, 0},
    };
    for (const auto& [what, url, kind, statusCode] : cases) {
        SCOPED_TRACE(what);
        auto loadOptions = options();
        loadOptions.placeholder = placeholder;
        const auto view = makeView();
        const auto error = errorOf(load(view, url, loadOptions));
        EXPECT_EQ(error.kind, kind) << error.description();
        EXPECT_EQ(error.statusCode, statusCode);
        // Compares pointers: the view still shows the placeholder object itself.
        EXPECT_EQ(view->image(), placeholder);
        // Without a URL there is no key to look up. For the others, a failed load must leave
        // nothing behind that a later load would take for the image.
        if (url) {
            EXPECT_FALSE(cache->isCached(url->absoluteString()));
        }
    }
}

TEST_F(LoadingTests, theSharedManagerFindsImagesInMemoryThenOnDiskAcrossCacheObjects) {
    const auto url = imageURL("kept", 240, 160);
    EXPECT_EQ(imageOf(retrieve(url, options())).origin, ImageOrigin::network);
    EXPECT_EQ(imageOf(retrieve(url, options())).origin, ImageOrigin::memory);

    auto reopened = options();
    // A second cache on the same folder starts with empty memory, so the image has to come from
    // the file the first one wrote.
    reopened.cache = std::make_shared<RemoteImageCache>(folder.root());
    const auto fromDisk = imageOf(retrieve(url, reopened));
    EXPECT_EQ(fromDisk.origin, ImageOrigin::disk);
    EXPECT_EQ(fromDisk.image->bitmap().width, 240);
    // Only the first of the three loads reached the server.
    EXPECT_EQ(imageRequests(), 1u);
}

TEST_F(LoadingTests, backgroundDecodingHasTheImageReadyBeforeTheMainQueueRuns) {
    const auto url = imageURL("background", 640, 480);
    auto loadOptions = options();
    loadOptions.decodeInBackground = true;
    const auto outcome = retrieve(url, loadOptions);
    // The main queue does not run here; the image must be decoded and kept all the same.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Watches the memory cache rather than the completion, which cannot run while this loop
    // occupies the main thread.
    while (!cache->memory().contains(url.absoluteString(), "") && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    EXPECT_TRUE(cache->memory().contains(url.absoluteString(), ""));
    // The image is ready, but its completion still waits for the main queue, which imageOf runs
    // next.
    EXPECT_FALSE(outcome->done());
    EXPECT_EQ(imageOf(outcome).image->bitmap().width, 640);
}

}  // namespace
