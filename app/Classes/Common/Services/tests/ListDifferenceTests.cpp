/*
 * Checks that difference yields a shortest set of removals and insertions between two lists, and
 * that apply replays it on a list and reports whether anything changed. Small helpers turn strings
 * into lists, so that each case reads as letters. Random pairs with many duplicates are measured
 * against a separately computed longest common subsequence. Lists without duplicates check that
 * the replay gives the new list, because apply matches a removal by equality and not by its
 * offset.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Common/Services/ListDifference.h"

namespace {

// Elements that compare by their letter only, so that equal elements can still be told apart by their tag.
struct Tagged {
    char letter;
    int tag = 0;
};
const auto sameLetter = [](const Tagged& left, const Tagged& right) { return left.letter == right.letter; };

// Tags count up from the given start: "XBX" gets 0, 1 and 2, while "BX" started at 10 gets 10 and
// 11.
std::vector<Tagged> tagged(std::string_view letters, int tag = 0) {
    std::vector<Tagged> list;
    for (const char letter : letters) list.push_back({letter, tag++});
    return list;
}

std::string lettersOf(const std::vector<Tagged>& list) {
    std::string letters;
    for (const auto& element : list) letters += element.letter;
    return letters;
}

std::vector<char> chars(std::string_view letters) { return {letters.begin(), letters.end()}; }

// length[i][j] answers for the first i letters of left and the first j of right. Equal last
// letters extend the answer for both shorter prefixes; otherwise the better answer after dropping
// one letter from either side counts. "AB" and "BC" share only "B", which gives 1.
std::size_t longestCommonSubsequence(std::string_view left, std::string_view right) {
    // The extra row and column stand for empty prefixes and stay 0, so the loops can look back
    // from index 1 and an empty string gives 0.
    std::vector<std::vector<std::size_t>> length(left.size() + 1, std::vector<std::size_t>(right.size() + 1, 0));
    for (std::size_t i = 1; i <= left.size(); ++i) {
        for (std::size_t j = 1; j <= right.size(); ++j) {
            length[i][j] = left[i - 1] == right[j - 1] ? length[i - 1][j - 1] + 1
                                                       : std::max(length[i - 1][j], length[i][j - 1]);
        }
    }
    return length[left.size()][right.size()];
}

}  // namespace

// Removal offsets count in the old list, insertion offsets in the new one: A stood at 0 in "AB",
// and C stands at 1 in "BC".
TEST(ListDifference, fromABToBCRemovesAAndInsertsCAtOffsetOne) {
    const auto changes = difference(chars("AB"), chars("BC"), std::equal_to<>());
    ASSERT_EQ(changes.removals.size(), 1U);
    EXPECT_EQ(changes.removals[0].offset, 0U);
    EXPECT_EQ(changes.removals[0].element, 'A');
    ASSERT_EQ(changes.insertions.size(), 1U);
    EXPECT_EQ(changes.insertions[0].offset, 1U);
    EXPECT_EQ(changes.insertions[0].element, 'C');

    auto list = chars("AB");
    EXPECT_TRUE(apply(changes, list, std::equal_to<>()));
    EXPECT_EQ(list, chars("BC"));
}

TEST(ListDifference, equalListsHaveNoChangesAndApplyingNothingReportsNoChange) {
    const auto changes = difference(chars("ABCA"), chars("ABCA"), std::equal_to<>());
    EXPECT_TRUE(changes.empty());
    auto list = chars("ABCA");
    EXPECT_FALSE(apply(changes, list, std::equal_to<>()));
    EXPECT_EQ(list, chars("ABCA"));
}

// A shortest script keeps a longest common subsequence and changes the rest, so "AB" to "BC" takes
// 2 + 2 - 2 * 1 = 2 changes. The script is not applied here, since with duplicates the outcome can
// differ from the new list.
TEST(ListDifference, isAShortestScriptThatTurnsOneListIntoTheOther) {
    // The fixed seed repeats the same 400 pairs in every run.
    std::mt19937 random(20240611);
    for (int round = 0; round < 400; ++round) {
        // Few letters, so that lists share much and hold duplicates.
        const auto randomLetters = [&] {
            // Lengths range from 0 to 13, so an empty list is a possible input.
            std::string letters(random() % 14, ' ');
            for (auto& letter : letters) letter = static_cast<char>('a' + random() % 4);
            return letters;
        };
        const auto from = randomLetters();
        const auto to = randomLetters();
        SCOPED_TRACE(from + " -> " + to);
        const auto changes = difference(chars(from), chars(to), std::equal_to<>());
        EXPECT_EQ(changes.removals.size() + changes.insertions.size(),
                  from.size() + to.size() - 2 * longestCommonSubsequence(from, to));
        for (const auto& removal : changes.removals) EXPECT_EQ(removal.element, from.at(removal.offset));
        for (const auto& insertion : changes.insertions) EXPECT_EQ(insertion.element, to.at(insertion.offset));
        // Strictly rising offsets also rule out two removals of the same element.
        for (std::size_t index = 1; index < changes.removals.size(); ++index) {
            EXPECT_LT(changes.removals[index - 1].offset, changes.removals[index].offset);
        }
        for (std::size_t index = 1; index < changes.insertions.size(); ++index) {
            EXPECT_LT(changes.insertions[index - 1].offset, changes.insertions[index].offset);
        }
    }
}

TEST(ListDifference, appliedToListsWithoutDuplicatesGivesTheNewList) {
    // Reordered pairs matter too: "ab" to "ba" can keep only one letter, so the other is both
    // removed and inserted.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "abc"}, {"abc", ""}, {"abcdef", "abxdef"}, {"abcdef", "fedcba"}, {"abcdefgh", "cdxyzgh"},
        {"xyz", "abc"}, {"a", "b"}, {"ab", "ba"}};
    for (const auto& [from, to] : cases) {
        auto list = chars(from);
        apply(difference(chars(from), chars(to), std::equal_to<>()), list, std::equal_to<>());
        EXPECT_EQ(list, chars(to)) << from << " -> " << to;
    }
}

TEST(ListDifference, aRemovalTakesTheLastEqualElementAndAnInsertionBeyondTheEndAppends) {
    // The difference removes the first "X", at offset 0; applying it takes out the later one.
    auto list = tagged("XBX");
    const auto changes = difference(list, tagged("BX", 10), sameLetter);
    ASSERT_EQ(changes.removals.size(), 1U);
    EXPECT_EQ(changes.removals[0].offset, 0U);
    EXPECT_TRUE(apply(changes, list, sameLetter));
    EXPECT_EQ(lettersOf(list), "XB");
    // Tag 0 proves that the first X stayed and the one tagged 2 went.
    EXPECT_EQ(list[0].tag, 0);

    // A list that shrank since the difference was taken: the insertion at offset 3 lands at the end, and a removal
    // that finds no equal element removes nothing.
    ListDifference<Tagged> stale;
    stale.removals.push_back({1, {'Q'}});
    stale.insertions.push_back({3, {'Z'}});
    auto shrunk = tagged("AB");
    // The insertion alone makes this true, as no Q was there to remove.
    EXPECT_TRUE(apply(stale, shrunk, sameLetter));
    EXPECT_EQ(lettersOf(shrunk), "ABZ");
}

TEST(ListDifference, aLongListWithAFewChangesHasOnlyThoseChanges) {
    std::vector<int> from(10000);
    for (int index = 0; index < 10000; ++index) from[static_cast<std::size_t>(index)] = index;
    auto to = from;
    // The value 5000 leaves, then -1 enters at 10 and pushes the later values back by one, so
    // index 9000 holds 9000 again until -2 replaces it. That makes two removals, 5000 and 9000,
    // and two insertions, -1 and -2.
    to.erase(to.begin() + 5000);
    to.insert(to.begin() + 10, -1);
    to[9000] = -2;
    const auto changes = difference(from, to, std::equal_to<>());
    EXPECT_EQ(changes.removals.size(), 2U);
    EXPECT_EQ(changes.insertions.size(), 2U);
    apply(changes, from, std::equal_to<>());
    EXPECT_EQ(from, to);
}
