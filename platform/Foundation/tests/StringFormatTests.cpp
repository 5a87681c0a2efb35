/*
 * Checks the choice of the current Locale, its number symbols, and the formatting that uses them.
 * Most formatting cases run with an English and a German locale side by side, since the decimal
 * separator is where their results differ. Tests that change the language variables use the
 * fixture, which restores them afterwards.
 */
#include <gtest/gtest.h>

#include "Foundation/Locale.h"
#include "Foundation/StringFormat.h"
#include "FoundationFixture.h"

namespace {

using LocaleTest = FoundationFixture;

TEST_F(LocaleTest, currentComesFromTheUsersLanguagesAndPosixMeansEnglish) {
    struct Case {
        std::optional<std::string> language;
        std::optional<std::string> lang;
        std::string identifier;
    };
    // Only the first entry of "fr:de" counts, and it wins over LANG. "C.UTF-8" shows that the
    // codeset is cut off before the name is compared with "C".
    const Case cases[] = {
        {std::nullopt, "de_DE.UTF-8", "de_DE"}, {"fr:de", "de_DE.UTF-8", "fr"},
        {std::nullopt, "C", "en_US"},           {std::nullopt, "POSIX", "en_US"},
        {std::nullopt, "C.UTF-8", "en_US"},     {std::nullopt, std::nullopt, "en_US"},
    };
    for (const auto& [language, lang, identifier] : cases) {
        setLanguages(language, lang);
        EXPECT_EQ(Locale::current().identifier(), identifier);
    }
}

// A suite name of its own, because googletest does not allow TEST and TEST_F in one suite. The
// code comes back in lower case and ends at "_" or "-"; an empty, overlong or non-letter start
// gives none.
TEST(Locale, languageCodeIsTheLeadingLanguageOfTheIdentifier) {
    EXPECT_EQ(Locale("de_DE").languageCode(), "de");
    EXPECT_EQ(Locale("pt-BR").languageCode(), "pt");
    EXPECT_EQ(Locale("EN").languageCode(), "en");
    EXPECT_EQ(Locale("fil").languageCode(), "fil");
    EXPECT_EQ(Locale("").languageCode(), std::nullopt);
    EXPECT_EQ(Locale("german").languageCode(), std::nullopt);
    EXPECT_EQ(Locale("1_DE").languageCode(), std::nullopt);
}

TEST(Locale, hasTheNumberSymbolsOfItsLanguage) {
    EXPECT_EQ(Locale("en").decimalSeparator(), ".");
    EXPECT_EQ(Locale("de-DE").decimalSeparator(), ",");
    EXPECT_EQ(Locale("ar_EG").digits()[7], "\u0667");
    // An unknown language falls back to the point.
    EXPECT_EQ(Locale("xx").decimalSeparator(), ".");
}

TEST(StringFormat, formatsNumbersWithTheSymbolsOfTheLocale) {
    struct Case {
        std::string format;
        std::vector<platform::FormatArgument> arguments;
        std::string english;
        std::string german;
    };
    // Integers are taken as 64 bits wide, so -1 under %u gives 2^64 - 1. Rounding may carry into
    // the whole part, as 1023.999 becomes 1024.00, and -0.04 keeps its sign as -0.0. The comma
    // appears only in numbers written by %f: the points in "Ann.a" and "page 1.5" stay, and so
    // does that of 1.5 under %@. Positions such as %2$@ count from 1 and may be used again.
    const Case cases[] = {
        {"%d avatars", {7}, "7 avatars", "7 avatars"},
        {"%i/%ld/%lld/%qd/%zd", {-42, 1L, 2LL, 3, std::size_t{4}}, "-42/1/2/3/4", "-42/1/2/3/4"},
        {"%u", {-1}, "18446744073709551615", "18446744073709551615"},
        {"%.1f%%", {1.5}, "1.5%", "1,5%"},
        {"%.0f%%", {99.5}, "100%", "100%"},
        {"%f", {2.25}, "2.250000", "2,250000"},
        {"%.2f", {1023.999}, "1024.00", "1024,00"},
        {"%.1f", {-0.04}, "-0.0", "-0,0"},
        {"%@ has %d packs", {"Ann.a", 3}, "Ann.a has 3 packs", "Ann.a has 3 packs"},
        {"%s: %@ / %@", {"text", 12, 1.5}, "text: 12 / 1.5", "text: 12 / 1.5"},
        {"100%% done", {}, "100% done", "100% done"},
        {"%2$@ of %1$d", {5, "page 1.5"}, "page 1.5 of 5", "page 1.5 of 5"},
        {"%1$d/%2$.1f and again %1$d", {4, 0.5}, "4/0.5 and again 4", "4/0,5 and again 4"},
    };
    const Locale english("en_US");
    const Locale german("de_DE");
    for (const auto& [format, arguments, englishText, germanText] : cases) {
        SCOPED_TRACE(format);
        EXPECT_EQ(String::formatArguments(&english, format, arguments), englishText);
        EXPECT_EQ(String::formatArguments(&german, format, arguments), germanText);
    }
}

// A specifier stays as written when its argument is missing or of the wrong kind: %d takes no text
// and no 1.5, and %.1f does not take the integer 2. "%%" still becomes "%" beside one left
// standing. Widths, %x, position 0 and a lone "%" at the end are not understood and stay too.
TEST(StringFormat, leavesSpecifiersWithoutASuitableArgumentAsWritten) {
    const Locale german("de_DE");
    EXPECT_EQ(String::format(german, "%d of %d", 1), "1 of %d");
    EXPECT_EQ(String::format(german, "%.1f%%"), "%.1f%");
    EXPECT_EQ(String::format(german, "%2$@ and %1$@", "one"), "%2$@ and one");
    EXPECT_EQ(String::format(german, "%d then %.1f", "text", 2), "%d then %.1f");
    EXPECT_EQ(String::format(german, "%d", 1.5), "%d");
    EXPECT_EQ(String::format(german, "%5d, %x, %0$d, 50%", 1, 2, 3), "%5d, %x, %0$d, 50%");
}

TEST_F(LocaleTest, withoutALocaleNumbersAlwaysUseAPoint) {
    // The user's language is German here, so the point in the first result shows that the overload
    // without a locale ignores it.
    setLanguages(std::nullopt, "de_DE.UTF-8");
    EXPECT_EQ(String::format("%.1fMB", 1.5), "1.5MB");
    EXPECT_EQ(String::format("%llu bytes", 1023ULL), "1023 bytes");
    EXPECT_EQ(String::format(Locale::current(), "%.1fMB", 1.5), "1,5MB");
}

TEST(StringFormat, writesTheDigitsOfTheLocale) {
    // Each digit is replaced singly: 2, 0, 2, 4 become the Arabic-Indic digits at those indexes.
    EXPECT_EQ(String::format(Locale("ar_EG"), "%d", 2024), "\u0662\u0660\u0662\u0664");
}

}  // namespace
