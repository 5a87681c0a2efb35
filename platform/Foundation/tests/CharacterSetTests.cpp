/*
 * Checks digit membership across scripts and the splitting of a text at the characters of a set.
 */
#include <gtest/gtest.h>

#include "Foundation/CharacterSet.h"

TEST(CharacterSet, decimalDigitsCoverEveryScript) {
    const auto digits = CharacterSet::decimalDigits();
    EXPECT_TRUE(digits.contains(U'7'));
    EXPECT_TRUE(digits.contains(U'\u0667'));  // ARABIC-INDIC DIGIT SEVEN
    EXPECT_FALSE(digits.contains(U'x'));
    EXPECT_FALSE(digits.contains(U'\u00BD'));  // VULGAR FRACTION ONE HALF is a number, not a decimal digit
    EXPECT_TRUE(digits.inverted().contains(U','));
}

TEST(CharacterSet, componentsSplitAtEverySeparatorKeepingEmptyPieces) {
    // The space, both commas and the x are separators. Four separators make five pieces: an empty
    // one between the commas and another after the final x.
    const auto pieces = components("1 2,,\u0663x", CharacterSet::decimalDigits().inverted());
    EXPECT_EQ(pieces, (std::vector<std::string>{"1", "2", "", "\u0663", ""}));
    EXPECT_EQ(components("", CharacterSet::decimalDigits()), std::vector<std::string>{""});
}
