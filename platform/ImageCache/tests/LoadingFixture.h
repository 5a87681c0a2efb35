/*
 * Gives image loading tests a controlled world and a way to wait for a load's end. load and
 * retrieve start a load and return an Outcome that the completion fills in later; finished,
 * imageOf and errorOf run the main queue until it is filled, then check what came. A test can
 * therefore start several loads first and wait for them in the order it likes.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Dispatch/MainRunLoop.h"
#include "Dispatch/Thread.h"
#include "ImageCache/RemoteImage.h"
#include "ImageCache/RemoteImageLoader.h"
#include "PictureServer.h"
#include "TestSupport/ManualClockScope.h"
#include "TestSupport/ScratchFolder.h"

// A loopback server of pictures, a manual clock, and a cache in a folder of the test's own.
class LoadingFixture : public testing::Test {
protected:
    // The result stays empty until the completion runs, which is how done tells a pending load
    // from an ended one. The call count lets a test catch a completion that runs twice.
    struct Outcome {
        std::optional<ImageLoadResult> result;
        bool onMainThread = false;
        int calls = 0;
        bool done() const { return result.has_value(); }
    };

    URL imageURL(const std::string& name, int width, int height) const {
        return server.pictureURL(name, width, height);
    }
    std::size_t imageRequests() const { return server.pictureRequests(); }

    // The loader is shared by the whole process, so its loads must be given this test's cache to
    // stay apart from those of other tests.
    ImageLoadOptions options() const {
        ImageLoadOptions options;
        options.cache = cache;
        return options;
    }

    static ImageLoadCompletion recordInto(const std::shared_ptr<Outcome>& outcome) {
        // The closure shares ownership of the outcome, so a completion that comes after the test
        // has dropped it still writes to a live object.
        return [outcome](const ImageLoadResult& result) {
            outcome->onMainThread = platform::Thread::isMainThread();
            outcome->result = result;
            ++outcome->calls;
        };
    }

    std::shared_ptr<Outcome> load(const std::shared_ptr<UIImageView>& view, const std::optional<URL>& url,
                                  ImageLoadOptions loadOptions) {
        auto outcome = std::make_shared<Outcome>();
        RemoteImage::load(view, url, std::move(loadOptions), recordInto(outcome));
        return outcome;
    }

    // Goes to the loader directly, without a view: nothing is shown, and no later load on a view
    // can replace it.
    std::shared_ptr<Outcome> retrieve(const URL& url, ImageLoadOptions loadOptions) {
        auto outcome = std::make_shared<Outcome>();
        RemoteImageLoader::shared().retrieveImage(url, std::move(loadOptions), recordInto(outcome));
        return outcome;
    }

    // Runs the main queue until the load ends; false (and a failure) when it does not.
    static bool finished(const std::shared_ptr<Outcome>& outcome) {
        EXPECT_TRUE(platform::MainRunLoop::runUntil([&] { return outcome->done(); }));
        EXPECT_TRUE(outcome->onMainThread);
        return outcome->done();
    }

    // The image the load gave (an empty one, and a failure, for anything else).
    static RetrievedImage imageOf(const std::shared_ptr<Outcome>& outcome) {
        // Holds an image object, not null, so a test that goes on after the recorded failure can
        // still read its size.
        const RetrievedImage none{UIImage::make(), ImageOrigin::network, *URL::fromString("none")};
        if (!finished(outcome)) return none;
        if (const auto* error = std::get_if<ImageLoadError>(&*outcome->result)) {
            ADD_FAILURE() << error->description();
            return none;
        }
        return std::get<RetrievedImage>(*outcome->result);
    }

    static ImageLoadError errorOf(const std::shared_ptr<Outcome>& outcome) {
        // A load that did not end gives a default error; finished has already recorded the
        // failure.
        if (!finished(outcome)) return {};
        if (const auto* retrieved = std::get_if<RetrievedImage>(&*outcome->result)) {
            ADD_FAILURE() << "an image from " << retrieved->url.absoluteString();
            return {};
        }
        return std::get<ImageLoadError>(*outcome->result);
    }

    static std::shared_ptr<UIImageView> makeView(CGSize size = {100, 100}) {
        return UIImageView::make({0, 0, size.width, size.height});
    }

    test_support::ManualClockScope clock;
    PictureServer server;
    test_support::ScratchFolder folder;
    // The cache comes after the folder because it is built on the folder's path, and members are
    // destroyed in reverse, so the fixture lets go of the cache before the folder.
    std::shared_ptr<RemoteImageCache> cache = std::make_shared<RemoteImageCache>(folder.root());
};
