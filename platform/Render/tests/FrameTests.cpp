#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>

#include "BlurView/TintedBlurView.h"
#include "QuartzCore/CAShapeLayer.h"
#include "Render/ScreenRenderer.h"
#include "TestSupport/ManualClockScope.h"
#include "UIKit/UIKit.h"

namespace platform {
namespace {

// A screen of cards with shadows, rounded corners, labels and a blur bar over them.
class FrameTests : public ::testing::Test {
protected:
    test_support::ManualClockScope clock;
    std::shared_ptr<UIView> screen = UIView::make({0, 0, 200, 300});
    std::vector<std::shared_ptr<UIView>> cards;
    std::shared_ptr<TintedBlurView> bar = std::make_shared<TintedBlurView>(CGRect{0, 0, 200, 40});

    void SetUp() override {
        screen->setBackgroundColor(UIColor::white());
        for (int index = 0; index < 6; ++index) {
            auto card = UIView::make({10.0 + (index % 2) * 95, 10.0 + (index / 2) * 95, 85, 85});
            card->setBackgroundColor(UIColor(0.2 * index, 0.5, 1 - 0.15 * index));
            card->layer()->setCornerRadius(10);
            card->layer()->setShadowOpacity(0.5);
            card->layer()->setShadowRadius(4);
            auto label = UILabel::make({5, 60, 75, 20});
            label->setText("Card " + std::to_string(index));
            card->addSubview(label);
            screen->addSubview(card);
            cards.push_back(card);
        }
        bar->setBlurRadius(3);
        bar->setBlurTint(UIColor::white());
        bar->setBlurTintAlpha(0.3);
        screen->addSubview(bar);
    }

    static int largestDifference(const Bitmap& a, const Bitmap& b) {
        int largest = 0;
        for (std::size_t index = 0; index < a.rgba.size(); ++index) {
            largest = std::max(largest, std::abs(int{a.rgba[index]} - int{b.rgba[index]}));
        }
        return largest;
    }
    Bitmap wholeFrame() const {
        ScreenRenderer fresh(2);
        fresh.render(*screen);
        return fresh.bitmap();
    }
};

TEST_F(FrameTests, aFrameRedrawsOnlyWhatChangedAndMatchesAWholeFrame) {
    ScreenRenderer renderer(2);
    EXPECT_EQ(renderer.render(*screen), (std::vector<PixelRect>{{0, 0, 400, 600}}));
    EXPECT_TRUE(renderer.render(*screen).empty());

    // A card low on the screen changes colour: its box and its shadow's reach (3 radii, a point and the offset of 3)
    // are redrawn, the rest is kept.
    cards[5]->setBackgroundColor(UIColor::red());
    const auto redrawn = renderer.render(*screen);
    ASSERT_FALSE(redrawn.empty());
    int pixels = 0;
    for (const auto& rect : redrawn) {
        pixels += rect.width * rect.height;
        EXPECT_GE(rect.y, 2 * (200 - 16)) << "nothing above the card and its shadow's reach";
    }
    EXPECT_LT(pixels, 400 * 600 / 4);
    EXPECT_LE(largestDifference(renderer.bitmap(), wholeFrame()), 1);

    // Forgetting the last frame draws the next one whole, over the pixels kept.
    renderer.invalidate();
    EXPECT_EQ(renderer.render(*screen), (std::vector<PixelRect>{{0, 0, 400, 600}}));
    EXPECT_LE(largestDifference(renderer.bitmap(), wholeFrame()), 1);
}

// Moves, colours, hidden views, new and removed views, text and a change under the blur, in random order: every
// frame drawn from the one before equals the frame drawn whole.
TEST_F(FrameTests, framesDrawnFromTheOneBeforeEqualWholeFrames) {
    ScreenRenderer renderer(2);
    renderer.render(*screen);
    std::mt19937 random(7);
    std::shared_ptr<UIView> added;
    for (int step = 0; step < 40; ++step) {
        auto& card = cards[random() % cards.size()];
        switch (random() % 6) {
            case 0: card->setCenter({card->center().x + 7, card->center().y - 5}); break;
            case 1: card->setBackgroundColor(UIColor(0.1 * (step % 10), 0.3, 0.6)); break;
            case 2: card->setHidden(!card->isHidden()); break;
            case 3:
                if (added) {
                    added->removeFromSuperview();
                    added.reset();
                } else {
                    added = UIView::make({40, 150, 60, 30});
                    added->setBackgroundColor(UIColor::black());
                    card->addSubview(added);
                }
                break;
            case 4: static_cast<UILabel&>(*card->subviews().front()).setText("Step " + std::to_string(step)); break;
            case 5: card->setAlpha(card->alpha() < 1 ? 1 : 0.5); break;
        }
        renderer.render(*screen);
        ASSERT_LE(largestDifference(renderer.bitmap(), wholeFrame()), 1) << "after step " << step;
    }
}

// A view cut by a rectangle mask, as a before/after comparer cuts its upper image: moving the rectangle redraws only
// the strip it crossed, each frame equals a whole frame, and both equal the same rectangle outlined with a fifth
// corner on its top edge, which cuts through a mask pass. Where the cut's edge crosses a pixel the background and the
// border over it are masked together, not blended one after the other at the edge's coverage.
TEST_F(FrameTests, aMovingRectangleMaskRedrawsOnlyTheStripItCrossedAndCutsAsAMaskPassDoes) {
    const auto upper = UIView::make({20, 60, 160, 200});
    upper->setBackgroundColor(UIColor(0.9, 0.3, 0.1));
    upper->layer()->setBorderWidth(3);
    upper->layer()->setBorderColor(CGColor{0, 0, 0, 1});
    screen->insertSubview(upper, 1);
    const auto cutAt = [&](CGFloat width, bool asMaskPass) {
        CGPath path;
        if (asMaskPass) {
            path.moveTo({0, 0});
            path.addLineTo({width / 2, 0});
            path.addLineTo({width, 0});
            path.addLineTo({width, 200});
            path.addLineTo({0, 200});
            path.closeSubpath();
        } else {
            path.addRect({0, 0, width, 200});
        }
        const auto mask = CAShapeLayer::make();
        mask->path = path;
        upper->layer()->setMask(mask);
    };
    ScreenRenderer renderer(2);
    cutAt(80, false);
    renderer.render(*screen);
    CGFloat from = 80;
    for (const CGFloat to : {86.3, 40.25, 160.0, 0.0, 0.7, 123.45}) {
        SCOPED_TRACE(to);
        cutAt(to, false);
        const auto redrawn = renderer.render(*screen);
        ASSERT_FALSE(redrawn.empty());
        for (const auto& rect : redrawn) {
            EXPECT_GE(rect.x, static_cast<int>(std::floor(2 * (20 + std::min(from, to)))));
            EXPECT_LE(rect.x + rect.width, static_cast<int>(std::ceil(2 * (20 + std::max(from, to)))));
        }
        EXPECT_LE(largestDifference(renderer.bitmap(), wholeFrame()), 1);
        cutAt(to, true);
        EXPECT_LE(largestDifference(renderer.bitmap(), wholeFrame()), 1);
        from = to;
    }
}

TEST_F(FrameTests, anAnimationRedrawsEachFrameUntilItEnds) {
    ScreenRenderer renderer(1);
    renderer.render(*screen);
    UIView::animate(1, [&] { cards[0]->setAlpha(0.2); });
    clock->advance(0.5);
    EXPECT_FALSE(renderer.render(*screen).empty());
    clock->advance(1);
    EXPECT_FALSE(renderer.render(*screen).empty());
    EXPECT_TRUE(renderer.render(*screen).empty());
}

}  // namespace
}  // namespace platform
