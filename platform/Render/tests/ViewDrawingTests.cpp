#include <gtest/gtest.h>

#include <algorithm>

#include "BlurView/TintedBlurView.h"
#include "ProgressHUD/HUDIndicatorView.h"
#include "Render/Screenshot.h"
#include "Render/tests/PixelProbe.h"
#include "TestSupport/ManualClockScope.h"
#include "UIKit/UIKit.h"

namespace platform {
namespace {

using namespace render_test;

class ViewDrawingTests : public ::testing::Test {
protected:
    test_support::ManualClockScope clock;
    std::shared_ptr<UIView> stage = [] {
        auto view = UIView::make({0, 0, 100, 100});
        view->setBackgroundColor(UIColor::white());
        return view;
    }();

    Bitmap shot() const { return renderView(*stage, 1); }
};

// A 20 x 10 image: a red square left of a blue one.
std::shared_ptr<UIImage> redBlueImage() {
    Bitmap bitmap{20, 10, {}};
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            bitmap.rgba.insert(bitmap.rgba.end(), {static_cast<std::uint8_t>(x < 10 ? 255 : 0), 0,
                                                   static_cast<std::uint8_t>(x < 10 ? 0 : 255), 255});
        }
    }
    return UIImage::make(std::move(bitmap));
}

TEST_F(ViewDrawingTests, anImageTakesThePlaceItsContentModeGives) {
    struct Case {
        UIViewContentMode mode;
        bool clips;
        std::vector<std::pair<CGPoint, CGColor>> samples;
    };
    const std::vector<Case> cases = {
        {UIViewContentMode::scaleToFill, false, {{{10, 10}, red}, {{90, 90}, blue}}},
        // 100 x 50 in the middle: white above and below.
        {UIViewContentMode::scaleAspectFit, false, {{{10, 10}, white}, {{10, 50}, red}, {{90, 50}, blue}}},
        // 200 x 100 centred on a 60 x 60 view at (20, 20), cut at its bounds: the middle of the pair shows.
        {UIViewContentMode::scaleAspectFill, true, {{{10, 50}, white}, {{30, 50}, red}, {{70, 50}, blue}}},
        // The image's own 20 x 10 points in the middle.
        {UIViewContentMode::center, false, {{{45, 50}, red}, {{55, 50}, blue}, {{50, 57}, white}, {{38, 50}, white}}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(static_cast<int>(testCase.mode));
        for (const auto& subview : std::vector(stage->subviews())) subview->removeFromSuperview();
        const auto imageView = UIImageView::make(testCase.mode == UIViewContentMode::scaleAspectFill
                                                     ? CGRect{20, 20, 60, 60}
                                                     : CGRect{0, 0, 100, 100});
        imageView->setImage(redBlueImage());
        imageView->setContentMode(testCase.mode);
        imageView->setClipsToBounds(testCase.clips);
        stage->addSubview(imageView);
        const Bitmap bitmap = shot();
        for (const auto& [point, color] : testCase.samples) {
            EXPECT_TRUE(hasColor(bitmap, static_cast<int>(point.x), static_cast<int>(point.y), color, 0.05));
        }
    }
}

// The ink a label draws lies where its text layout puts it, inside the size layout measured for it.
TEST_F(ViewDrawingTests, aLabelsInkLiesInsideItsMeasuredSize) {
    const auto label = UILabel::make({10, 20, 0, 0});
    label->setText("Hxg");
    label->setFont(UIFont::boldSystemFont(40));
    label->sizeToFit();
    stage->addSubview(label);
    const CGRect frame = label->frame();
    const Bitmap bitmap = shot();
    int minX = 100, minY = 100, maxX = -1, maxY = -1;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (pixel(bitmap, x, y).red > 0.5) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    ASSERT_GE(maxX, 0) << "no ink";
    const CGRect ink = label->textLayout(frame.width()).inkBounds();
    const CGFloat top = frame.minY() + (frame.height() - label->textLayout(frame.width()).size().height) / 2;
    EXPECT_NEAR(minX, frame.minX() + ink.minX(), 1.5);
    EXPECT_NEAR(maxX + 1, frame.minX() + ink.maxX(), 1.5);
    EXPECT_NEAR(minY, top + ink.minY(), 1.5);
    EXPECT_NEAR(maxY + 1, top + ink.maxY(), 1.5);
    EXPECT_GE(minX, frame.minX());
    EXPECT_LE(maxX + 1, frame.maxX());
    EXPECT_GE(minY, frame.minY());
    EXPECT_LE(maxY + 1, frame.maxY());
    EXPECT_GT(maxX - minX, frame.width() * 0.8);
}

TEST_F(ViewDrawingTests, aTextViewShowsItsCaretAfterItsTextWhileEditing) {
    const auto window = std::make_shared<UIWindow>(CGRect{0, 0, 100, 100});
    const auto textView = std::make_shared<UITextView>(CGRect{0, 0, 100, 100});
    textView->setFont(UIFont::systemFont(20));
    textView->setText("ab");
    textView->setTintColor(UIColor::red());
    window->addSubview(textView);
    const CGRect caret = textView->textLayout().caretRect(2);
    const int x = static_cast<int>(textView->textContainerInset().left + UITextView::lineFragmentPadding +
                                   caret.minX() + 1);
    const int y = static_cast<int>(textView->textContainerInset().top + caret.midY());
    EXPECT_TRUE(hasColor(renderView(*window, 1), x, y, {0, 0, 0, 0}));
    ASSERT_TRUE(textView->becomeFirstResponder());
    EXPECT_TRUE(hasColor(renderView(*window, 1), x, y, red));
}

// Stripes of black and white under a blur: the blur mixes them to grey within its radius, and the tint lies over it.
TEST_F(ViewDrawingTests, aBlurViewBlursWhatLiesBeneathItThenTints) {
    for (int stripe = 0; stripe < 10; stripe += 2) {
        const auto view = UIView::make({stripe * 10.0, 0, 10, 100});
        view->setBackgroundColor(UIColor::black());
        stage->addSubview(view);
    }
    const auto blur = std::make_shared<TintedBlurView>(CGRect{0, 50, 100, 50});
    blur->setBlurRadius(8);
    stage->addSubview(blur);
    Bitmap bitmap = shot();
    EXPECT_TRUE(hasColor(bitmap, 5, 25, black));  // above the blur, stripes stay sharp
    EXPECT_TRUE(hasColor(bitmap, 15, 25, white));
    EXPECT_TRUE(hasColor(bitmap, 45, 75, {0.5, 0.5, 0.5, 1}, 0.08));
    EXPECT_TRUE(hasColor(bitmap, 55, 75, {0.5, 0.5, 0.5, 1}, 0.08));

    blur->setBlurTint(UIColor::red());
    blur->setBlurTintAlpha(0.5);
    bitmap = shot();
    EXPECT_TRUE(hasColor(bitmap, 45, 75, {0.75, 0.25, 0.25, 1}, 0.08));
}

TEST_F(ViewDrawingTests, aViewAnimationShowsItsValueAtTheClocksPresent) {
    const auto view = UIView::make({0, 0, 100, 100});
    view->setBackgroundColor(UIColor::black());
    stage->addSubview(view);
    view->setAlpha(0);
    UIView::animate(1, 0, UIViewAnimationOptions::curveLinear(), [&] { view->setAlpha(1); });
    EXPECT_TRUE(hasColor(shot(), 50, 50, white));
    clock->advance(0.5);
    EXPECT_TRUE(hasColor(shot(), 50, 50, {0.5, 0.5, 0.5, 1}, 0.02));
    clock->advance(1);
    EXPECT_TRUE(hasColor(shot(), 50, 50, black));
}

TEST_F(ViewDrawingTests, controlsDrawTheirState) {
    const auto progress = std::make_shared<UIProgressView>(CGRect{0, 0, 100, 10});
    progress->setProgressTintColor(UIColor::blue());
    progress->setTrackTintColor(UIColor::red());
    progress->setProgress(0.3f);
    stage->addSubview(progress);
    const auto toggle = std::make_shared<UISwitch>(CGRect{20, 50, 51, 31});
    stage->addSubview(toggle);
    Bitmap bitmap = shot();
    EXPECT_TRUE(hasColor(bitmap, 20, 5, blue));
    EXPECT_TRUE(hasColor(bitmap, 50, 5, red));
    EXPECT_TRUE(hasColor(bitmap, 22 + 14, 65, white));  // the knob at the left end
    toggle->setOn(true);
    bitmap = shot();
    EXPECT_TRUE(hasColor(bitmap, 22 + 14, 65, {0.2, 0.78, 0.35, 1}));
}

// A pie fills clockwise from the top as far as its progress shows: at a half, the right half is filled; an animated
// change shows its way there on the clock.
TEST_F(ViewDrawingTests, aHUDPieShowsItsPresentedProgress) {
    const auto pie = std::make_shared<HUDPieIndicatorView>();
    pie->setTintColor(UIColor::black());
    pie->setFrame({25, 25, 50, 50});
    stage->addSubview(pie);
    pie->setProgress(0.5f);
    Bitmap bitmap = shot();
    EXPECT_TRUE(hasColor(bitmap, 60, 50, black));
    EXPECT_TRUE(hasColor(bitmap, 40, 50, white));
    pie->setProgress(1, true);
    clock->advance(HUDIndicatorView::progressAnimationDuration / 2);
    bitmap = shot();
    EXPECT_TRUE(hasColor(bitmap, 44, 60, black));  // 59% of the way round: past the half it started from
    EXPECT_TRUE(hasColor(bitmap, 38, 42, white));  // 84% of the way round: not yet there
    clock->advance(HUDIndicatorView::progressAnimationDuration);
    EXPECT_TRUE(hasColor(shot(), 38, 42, black));
}

}  // namespace
}  // namespace platform
