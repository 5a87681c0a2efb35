/*
 * Checks the values a blur view starts with, keeps and limits, and the accessibility text built
 * from them. The tests use bare views, with no window or renderer.
 */
#include <gtest/gtest.h>

#include "BlurView/TintedBlurView.h"

namespace {

TEST(TintedBlurView, startsClearAndAtFullResolution) {
    const auto blur = std::make_shared<TintedBlurView>();
    EXPECT_FALSE(blur->blurTint());
    EXPECT_EQ(blur->blurTintAlpha(), 0);
    EXPECT_EQ(blur->blurRadius(), 0);
    EXPECT_EQ(blur->blurScale(), 1);
    EXPECT_EQ(blur->accessibilityValue(), "blur 0, scale 1");
    // It is the platform's effect view, with a content view for what sits on the blur.
    const std::shared_ptr<UIVisualEffectView> effectView = blur;
    // The base class is constructed with a blur effect, so one is present before any setter is
    // called.
    EXPECT_TRUE(effectView->effect());
    EXPECT_EQ(effectView->contentView()->superview(), blur);
}

// The icon goes in first and the blur is then inserted at index 0, so the blur lies behind the
// icon.
TEST(TintedBlurView, keepsTheTintAndBlurOfADownloadButton) {
    auto button = UIView::make({0, 0, 44, 44});
    button->addSubview(UIView::make({10, 10, 24, 24}));  // the icon
    const auto blur = std::make_shared<TintedBlurView>(CGRect{0, 0, 44, 44});
    blur->setBlurTint(UIColor::black().withAlphaComponent(0.1));
    blur->setBlurTintAlpha(0.2);
    blur->setBlurRadius(3);
    blur->setBlurScale(1);
    button->insertSubview(blur, 0);

    EXPECT_EQ(button->subviews().front(), blur);
    EXPECT_EQ(blur->frame(), (CGRect{0, 0, 44, 44}));
    EXPECT_EQ(blur->blurTint(), UIColor::black().withAlphaComponent(0.1));
    // The two numbers after the colour are its own alpha, 0.1, and the separate tint alpha, 0.2;
    // they are printed side by side, not multiplied.
    EXPECT_EQ(blur->accessibilityValue(), "blur 3, tint #000000 at 0.1 x 0.2, scale 1");
}

TEST(TintedBlurView, keepsItsValuesWithinTheirRanges) {
    const auto blur = std::make_shared<TintedBlurView>();
    blur->setBlurTintAlpha(1.5);
    EXPECT_EQ(blur->blurTintAlpha(), 1);
    blur->setBlurTintAlpha(-1);
    EXPECT_EQ(blur->blurTintAlpha(), 0);
    blur->setBlurRadius(-3);
    EXPECT_EQ(blur->blurRadius(), 0);
    // Setting 0.5 first shows that the later 0 is ignored: a reset would read 1 and a clamp 0.
    blur->setBlurScale(0.5);
    blur->setBlurScale(0);
    EXPECT_EQ(blur->blurScale(), 0.5);
}

}  // namespace
