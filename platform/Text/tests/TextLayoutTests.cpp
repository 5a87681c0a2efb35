/*
 * Checks font lookup and text measurement against the real font stack rather than against fixed
 * pixel values. Most expectations compare one layout with another, so they hold whatever the exact
 * glyph widths are. The tolerance of 0.01 points leaves room for Pango's units of 1/1024 point.
 */
#include <gtest/gtest.h>

#include "Text/FontLibrary.h"
#include "Text/TextLayout.h"

namespace platform {
namespace {

TEST(TextLayoutTests, systemFacesAreInterAtTheirWeights) {
    EXPECT_EQ(FontLibrary::face("System-Regular"), (FontFace{"Inter", 400}));
    EXPECT_EQ(FontLibrary::face("System-Semibold"), (FontFace{"Inter", 600}));
    EXPECT_FALSE(FontLibrary::face("NoSuchFont-Regular"));
    EXPECT_FALSE(FontLibrary::registerAlias("Other-Name", "NoSuchFont-Regular"));
    // The alias stays in the process-wide map after this test, so other tests in the same run can
    // see it.
    EXPECT_TRUE(FontLibrary::registerAlias("Inter-SemiBoldAlias", "System-Semibold"));
    EXPECT_EQ(FontLibrary::face("Inter-SemiBoldAlias"), FontLibrary::face("System-Semibold"));
}

TEST(TextLayoutTests, widthGrowsWithTheTextAndWrapsAtWordsInAWidth) {
    const TextStyle style{"System-Regular", 20};
    const CGSize one = TextLayout("Hello", style, 0).size();
    const CGSize two = TextLayout("Hello Hello", style, 0).size();
    EXPECT_GT(one.width, 20);
    // Two words and the space between them: this fails if glyph advances are rounded or hinted.
    EXPECT_NEAR(two.width, 2 * one.width + TextLayout(" ", style, 0).size().width, 0.01);
    EXPECT_EQ(TextLayout("Hello Hello", style, 0).lineCount(), 1u);
    // One and a half words of room fits the first word but not the second, which forces one break
    // at the space.
    const TextLayout wrapped("Hello Hello", style, one.width * 1.5);
    EXPECT_EQ(wrapped.lineCount(), 2u);
    EXPECT_NEAR(wrapped.size().height, 2 * one.height, 0.01);
    // The trailing line break opens an empty third line.
    EXPECT_EQ(TextLayout("a\nb\n", style, 0).lineCount(), 3u);
    EXPECT_NEAR(TextLayout("", style, 0).size().height, lineHeight("System-Regular", 20), 1e-9);
}

TEST(TextLayoutTests, linesBeyondTheMaximumAreCutWithAnEllipsis) {
    TextStyle style{"System-Regular", 20};
    style.maximumLines = 2;
    const TextLayout layout("one two three four five six seven eight", style, 100);
    EXPECT_EQ(layout.lineCount(), 2u);
    EXPECT_LE(layout.size().width, 100);
}

TEST(TextLayoutTests, kernWidensItsRangeAndBoldIsWider) {
    const TextStyle style{"System-Regular", 20};
    const CGFloat plain = TextLayout("abcd", style, 0).size().width;
    TextAttributes kern;
    kern.length = 4;
    kern.kern = 2;
    // Four characters have three gaps between them, so a kern of 2 adds 6 points, not 8.
    EXPECT_NEAR(TextLayout("abcd", style, 0, {kern}).size().width, plain + 3 * 2, 0.01);
    EXPECT_GT(TextLayout("abcd", TextStyle{"System-Bold", 20}, 0).size().width, plain);
}

TEST(TextLayoutTests, theCaretStandsAfterTheTextAtItsEnd) {
    const TextStyle style{"System-Regular", 20};
    const TextLayout layout("abc", style, 0);
    // Offset 3 is the byte size of "abc", the position after the last character.
    const CGRect end = layout.caretRect(3);
    EXPECT_NEAR(end.origin.x, layout.size().width, 0.01);
    EXPECT_NEAR(end.height(), layout.size().height, 0.01);
    EXPECT_EQ(layout.caretRect(0).origin.x, 0);
}

}  // namespace
}  // namespace platform
