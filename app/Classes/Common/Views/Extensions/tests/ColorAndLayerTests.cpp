/*
 * Checks the small view helpers against the layer state they leave behind: parsed colours,
 * forwarded properties, letter spacing, animations, the corner mask and the gradient border. Most
 * tests call a helper, then read the layer directly, so a getter and setter that agreed only with
 * each other would not pass. The animation test runs on a manual clock, which makes the end of the
 * shake exact.
 */
#include <gtest/gtest.h>

#include "Common/Views/Extensions/UIColorHex.h"
#include "Common/Views/Extensions/UIViewAnimations.h"
#include "Common/Views/Extensions/UIViewGradientBorder.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Dispatch/MainRunLoop.h"
#include "QuartzCore/CAShapeLayer.h"
#include "TestSupport/ManualClockScope.h"
#include "UIKit/UIBezierPath.h"

namespace {
// The divisor is a floating-point number: 135 / 255 in integers would give 0.
UIColor rgb(int red, int green, int blue) { return {red / 255.0, green / 255.0, blue / 255.0, 1}; }
// Components of 50 lie far outside the 0 to 1 that a parsed colour can have, so no six-digit text
// can match the fallback by chance.
const UIColor fallback{50.0, 50.0, 50.0, 1};
}  // namespace

TEST(ColorWithHex, readsSixHexDigitsAndFallsBackForAnyOtherLength) {
    // The length is checked after trimming, and the digits are read as one number whose lowest
    // byte is blue. "12G456" has six characters but stops at G, leaving 0x12, which is blue only.
    // "# FFFFF" loses its "#", still counts six with the space, and reads as 0x0FFFFF.
    const std::pair<const char*, UIColor> cases[] = {
        {"DC87F0", rgb(220, 135, 240)},
        {"#dc87f0", rgb(220, 135, 240)},
        {"dc87f0", rgb(220, 135, 240)},
        {" DC87F0\n", rgb(220, 135, 240)},
        {"8F8F8F", rgb(143, 143, 143)},
        {"FFFFFF", rgb(255, 255, 255)},
        {"##DC87F0", fallback},  // only one "#" goes: seven characters are left
        {"FFF", fallback},
        {"", fallback},
        {"DC87F0FF", fallback},
        {"0x12ab", rgb(0, 0x12, 0xAB)},  // the scanner reads an optional 0x
        {"12G456", rgb(0, 0, 0x12)},     // digits up to the first other character
        {"ZZZZZZ", rgb(0, 0, 0)},        // nothing readable
        {"# FFFFF", rgb(0x0F, 0xFF, 0xFF)},
    };
    // The quotes in the failure message make the empty text and the one with white space
    // recognisable.
    for (const auto& [text, color] : cases) EXPECT_EQ(colorWithHex(text), color) << '"' << text << '"';
    // Reads the component itself, so the raw 50 is pinned apart from the colour comparison above.
    EXPECT_EQ(colorWithHex("FFF").redComponent(), 50.0);
}

TEST(InspectableProperties, readAndWriteTheViewsLayer) {
    const auto shared = UIView::make();
    auto& view = *shared;
    setCornerRadius(view, 10);
    setBorderWidth(view, 2);
    setShadowOpacity(view, 0.5F);
    setShadowOffset(view, {0, 4});
    setShadowRadius(view, 8);
    EXPECT_EQ(view.layer()->cornerRadius(), 10);
    EXPECT_EQ(cornerRadius(view), 10);
    EXPECT_EQ(borderWidth(view), 2);
    EXPECT_EQ(shadowOpacity(view), 0.5F);
    EXPECT_EQ(shadowOffset(view), (CGSize{0, 4}));
    EXPECT_EQ(shadowRadius(view), 8);

    // A new view has no border colour, and the getter must report that as none, not as black or
    // clear.
    EXPECT_EQ(borderColor(view), std::nullopt);
    setBorderColor(view, colorWithHex("DC87F0"));
    EXPECT_EQ(view.layer()->borderColor(), colorWithHex("DC87F0").cgColor());
    EXPECT_EQ(borderColor(view), colorWithHex("DC87F0"));
    // The half-transparent colour shows that alpha survives the way to CGColor and back.
    setShadowColor(view, colorWithHex("DC87F0").withAlphaComponent(0.5));
    EXPECT_EQ(shadowColor(view), colorWithHex("DC87F0").withAlphaComponent(0.5));
    setShadowColor(view, std::nullopt);
    EXPECT_EQ(shadowColor(view), std::nullopt);
}

TEST(LabelKern, spacesTheWholeTextKeepsItsAttributesAndAlwaysReadsZero) {
    // With no text there is nothing to space, and the call must not create an attributed text.
    const auto empty = UILabel::make();
    setKern_(*empty, 2);
    EXPECT_EQ(empty->attributedText(), std::nullopt);

    const auto shared = UILabel::make();
    auto& label = *shared;
    NSMutableAttributedString styled(std::string("Héllo"));
    // Only the first letter is red, so this attribute can later show that adding the spacing kept
    // the existing styling.
    styled.addAttribute(NSForegroundColorAttributeName, UIColor::red(), NSRange{0, 1});
    label.setAttributedText(styled);
    setKern_(label, 1.5);
    const auto spaced = label.attributedText();
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->attribute(NSKernAttributeName, 0), NSAttributeValue(1.5));
    // Index 4 is the last of the five letters: together with index 0 it shows that the range
    // reaches both ends.
    EXPECT_EQ(spaced->attribute(NSKernAttributeName, 4), NSAttributeValue(1.5));
    EXPECT_EQ(spaced->attribute(NSForegroundColorAttributeName, 0), NSAttributeValue(UIColor::red()));
    EXPECT_EQ(kern_(label), 0);

    // Plain text replaces the attributed text, and the spacing goes with it; a caller has to set
    // it again.
    label.setText("Plain");
    EXPECT_EQ(label.attributedText()->attribute(NSKernAttributeName, 0), std::nullopt);
}

TEST(ViewAnimations, fadeAndShakeAreRecordedOnTheLayerAndTheShakeEndsAfterItsDuration) {
    // Declared before any animation starts, so that their timing follows this clock and moves only
    // with advance().
    const test_support::ManualClockScope clock;
    const auto view = UIView::make({0, 0, 100, 40});

    addFadeTransition(*view, 0.4);
    const auto fade = std::dynamic_pointer_cast<const CATransition>(view->layer()->animationForKey("fade"));
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->type, kCATransitionFade);
    EXPECT_EQ(fade->duration, 0.4);
    EXPECT_EQ(fade->timingFunction, CAMediaTimingFunction::named(CAMediaTimingFunctionName::easeInEaseOut));

    shake(*view, 0.5);
    const auto shaking = std::dynamic_pointer_cast<const CAKeyframeAnimation>(view->layer()->animationForKey("shake"));
    ASSERT_TRUE(shaking);
    EXPECT_EQ(shaking->keyPath, "transform.translation.x");
    EXPECT_EQ(shaking->values, (std::vector<CAValue>{-10.0, 10.0, -5.0}));
    EXPECT_EQ(shaking->timingFunction, CAMediaTimingFunction::named(CAMediaTimingFunctionName::linear));
    EXPECT_DOUBLE_EQ(shaking->duration, 0.5 / 3);
    // A third of 0.5 is about 0.1667 seconds: the shake is still there at 0.16 and gone at 0.17.
    clock->advance(0.16);
    EXPECT_TRUE(view->layer()->animationForKey("shake"));
    clock->advance(0.01);
    EXPECT_FALSE(view->layer()->animationForKey("shake"));
    // The animation changes only what is shown; the view's own transform stays the identity.
    EXPECT_EQ(view->transform(), CGAffineTransform());
}

TEST(ViewAnimations, roundCornersMasksTheCurrentBoundsAndReplacesAnEarlierMask) {
    const auto view = UIView::make({0, 0, 300, 200});
    const auto top = UIRectCorner::topLeft() | UIRectCorner::topRight();
    roundCorners(*view, top, 20);
    // Holding the first mask keeps its address in use, so the later check that the second one
    // differs is meaningful.
    const auto first = std::dynamic_pointer_cast<CAShapeLayer>(view->layer()->mask());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->path, UIBezierPath::roundedRect({0, 0, 300, 200}, top, {20, 20}).cgPath());

    // The view grows from 200 to 260 points high; the mask follows only because roundCorners runs
    // again.
    view->setFrame({0, 0, 300, 260});
    roundCorners(*view, top, 20);
    const auto second = std::dynamic_pointer_cast<CAShapeLayer>(view->layer()->mask());
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->path, UIBezierPath::roundedRect({0, 0, 300, 260}, top, {20, 20}).cgPath());
}

TEST(GradientBorder, isOneNamedGradientLayerMaskedByAStrokedRoundedRectangle) {
    const auto view = UIView::make({0, 0, 100, 50});
    EXPECT_EQ(gradientBorderLayer(*view), nullptr);
    // Points are in the layer's unit square, so {0, 0.5} to {1, 0.5} runs the gradient from left
    // to right.
    addGradientBorder(*view, {UIColor::red(), UIColor::blue()}, 4, {0, 0.5}, {1, 0.5}, 12);
    const auto border = gradientBorderLayer(*view);
    ASSERT_TRUE(border);
    EXPECT_EQ(border->name(), "GradientBorderLayer");
    EXPECT_EQ(border->frame(), view->bounds());
    EXPECT_EQ(border->colors, (std::vector<CGColor>{UIColor::red().cgColor(), UIColor::blue().cgColor()}));
    EXPECT_EQ(border->startPoint, (CGPoint{0, 0.5}));
    EXPECT_EQ(border->endPoint, (CGPoint{1, 0.5}));
    const auto mask = std::dynamic_pointer_cast<CAShapeLayer>(border->mask());
    ASSERT_TRUE(mask);
    // Half of the width 4 is 2, so 100 x 50 becomes 96 x 46 at {2, 2}, and the stroke's outer edge
    // lands on the bounds.
    EXPECT_EQ(mask->path, UIBezierPath::roundedRect({2, 2, 96, 46}, 12).cgPath());
    EXPECT_EQ(mask->lineWidth, 4);
    EXPECT_EQ(mask->strokeColor, UIColor::white().cgColor());

    // The second call must reuse the layer: same pointer, still one sublayer, and green alone
    // instead of green added to red and blue.
    addGradientBorder(*view, {UIColor::green()});
    EXPECT_EQ(gradientBorderLayer(*view), border);
    EXPECT_EQ(view->layer()->sublayers().size(), 1u);
    EXPECT_EQ(border->colors, std::vector<CGColor>{UIColor::green().cgColor()});

    removeGradientBorder(*view);
    EXPECT_EQ(gradientBorderLayer(*view), nullptr);
    EXPECT_TRUE(view->layer()->sublayers().empty());
}
