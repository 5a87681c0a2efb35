#include <gtest/gtest.h>

#include "Assemblys/Modules/Enhance/EnhanceAssembly.h"
#include "Assemblys/Modules/Enhance/View/EnhanceViewController.h"
#include "Assemblys/Modules/Enhance/tests/EnhanceTestSupport.h"
#include "Assemblys/Modules/EnhanceResult/EnhanceResultPresenter.h"
#include "ImageCache/RemoteImageCache.h"
#include "QuartzCore/CAShapeLayer.h"
#include "Render/Screenshot.h"
#include "UIKit/ShareRecord.h"

namespace {
// The rectangle of the upper photo that the comparer's clip lets through.
CGRect revealed(const SlidableImage& comparer) {
    const auto mask = std::dynamic_pointer_cast<CAShapeLayer>(comparer.views().second->layer()->mask());
    return mask && mask->path ? mask->path->boundingBox() : CGRect{};
}

constexpr int pixelsPerPoint = 3;

// The pixel columns of one row (in points) of the picture area, drawn at the screen's scale, that are white: the
// comparer's dividing line.
std::vector<int> whiteColumns(const UIView& pictureArea, int row) {
    const auto pixels = platform::renderView(pictureArea, pixelsPerPoint);
    std::vector<int> columns;
    for (int x = 0; x < pixels.width; ++x) {
        const auto* rgba = &pixels.rgba[(static_cast<std::size_t>(row * pixelsPerPoint) * pixels.width + x) * 4];
        if (rgba[0] >= 250 && rgba[1] >= 250 && rgba[2] >= 250) columns.push_back(x);
    }
    return columns;
}

class EnhanceWalk : public enhance_test::EnhanceScreenTest {
protected:
    EnhanceWalk() : EnhanceScreenTest(options()) { platform::ShareRecord::shared().clear(); }
    static harness::AppOptions options() {
        harness::AppOptions options;
        options.pickerPhotos = {"garden_640x480.jpg"};
        return options;
    }

    std::size_t filesIn(const std::string& folder) {
        const auto path = app.folder() / folder;
        if (!std::filesystem::exists(path)) return 0;
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(path), {}));
    }

    // Drags the handle to `x` of the picture area, from wherever it is.
    void dragHandleTo(const SlidableImage& comparer, CGFloat x) {
        const auto handle = comparer.sliderCircle();
        driver.drag("sliderCircle", {25, 25}, {25 + x - handle->center().x, 25});
    }
};
}  // namespace

TEST_F(EnhanceWalk, aPhotoIsPickedUpscaledComparedSavedSharedAndThenListedAndSavedFromTheGrid) {
    const auto module = showModule<EnhanceAssembly>();
    module.view->navigationController()->setNavigationBarHidden(true);
    driver.waitFor("No enhanced photos yet");

    // Pick and preview.
    driver.tap("Enhance a Photo");
    driver.pick({"garden_640x480.jpg"});
    driver.waitFor("Preview");

    // Upload; the stand-in finishes on its third check.
    driver.tap("Next");
    driver.waitFor("Enhancing Your Photo");
    driver.waitFor("Result", 30);
    EXPECT_EQ(statusChecks(), 3u);
    const auto result = top<EnhanceResultViewController>();
    ASSERT_TRUE(result);
    waitForWork([&] { return result->comparer() != nullptr; }, "no comparer");
    const auto comparer = result->comparer();
    const CGFloat width = result->childView->bounds().width();
    EXPECT_FLOAT_EQ(comparer->sliderCircle()->center().x, width / 2);

    // The handle, dragged: the clip follows on the view and in pixels (the white line sits at the handle).
    // Halfway down: below the before and after labels, above the handle, which rests near the bottom.
    const int row = static_cast<int>(result->childView->bounds().height() / 2);
    for (const CGFloat x : {width / 4, width * 3 / 4}) {
        dragHandleTo(*comparer, x);
        EXPECT_FLOAT_EQ(comparer->sliderCircle()->center().x, x);
        EXPECT_EQ(revealed(*comparer), (CGRect{0, 0, x, result->childView->bounds().height()}));
        const auto line = whiteColumns(*result->childView, row);
        ASSERT_FALSE(line.empty()) << x;
        // The line is two points wide, centred on the handle.
        EXPECT_LE(std::abs(line.front() - (x - 1) * pixelsPerPoint), 2) << x;
        EXPECT_LE(std::abs(line.back() - (x + 1) * pixelsPerPoint), 2) << x;
    }
    // Past both ends: the handle stops at the last point inside.
    dragHandleTo(*comparer, -60);
    const CGFloat left = comparer->sliderCircle()->center().x;
    EXPECT_GE(left, 0);
    EXPECT_LT(left, width / 10);
    EXPECT_EQ(revealed(*comparer).size.width, left);
    dragHandleTo(*comparer, width + 60);
    const CGFloat right = comparer->sliderCircle()->center().x;
    EXPECT_LE(right, width);
    EXPECT_GT(right, width * 9 / 10);
    EXPECT_EQ(revealed(*comparer).size.width, right);

    // Saved (the full upscaled image), then shared to a folder.
    const auto upscaledURL = std::dynamic_pointer_cast<EnhanceResultPresenter>(result->output)->afterImage;
    EXPECT_NE(upscaledURL.find("/results/"), std::string::npos) << upscaledURL;
    waitForWork([&] { return RemoteImageCache::standard()->isCached(upscaledURL); }, "the full image is not cached");
    driver.tap("Download");
    waitForWork([&] { return filesIn("photo-library-dir") == 1; }, "nothing saved");
    waitForWork([&] { return !result->hud->isVisible(); }, "the HUD stays");
    driver.tap("Share");
    driver.waitFor("Save to Files");
    driver.tap("Save to Files");
    driver.waitUntilGone("Save to Files");
    EXPECT_EQ(filesIn("share-dir"), 1u);
    const auto shared = platform::ShareRecord::shared().entries();
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(std::any_cast<std::shared_ptr<UIImage>>(shared[0].items.at(0))->size(), (CGSize{1280, 960}));

    // Back on the list: the new image is there, and saving it from the grid takes its download control away.
    driver.tap("closeButton");
    driver.waitFor("Enhance a Photo");
    const auto list = std::dynamic_pointer_cast<EnhanceViewController>(module.view);
    driver.waitUntil([&] { return !list->collectionView->isHidden() && list->collectionView->cellForItem({0, 0}); },
                     10, [] { return "the new image is not listed"; });
    const auto item = list->output->items().front();
    EXPECT_FALSE(driver.find("collectionView@0 > blurView")->isHidden());
    waitForWork([&] { return RemoteImageCache::standard()->isCached(*item->url); }, "the full image is not cached");
    driver.tap("collectionView@0 > blurView");
    waitForWork([&] { return filesIn("photo-library-dir") == 2; }, "nothing saved from the grid");
    driver.waitUntilGone("collectionView@0 > blurView");
}
