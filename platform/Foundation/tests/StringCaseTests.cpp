/*
 * Checks that uppercasing covers letters beyond ASCII and leaves other characters alone.
 */
#include <gtest/gtest.h>

#include "Foundation/StringCase.h"

TEST(StringCase, uppercasesEveryLetterByTheFullUnicodeMapping) {
    // The full mapping may lengthen a text: the single letter ß becomes SS, so six letters turn
    // into seven.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"Create your own art", "CREATE YOUR OWN ART"},
        {"line\nbreak 42!", "LINE\nBREAK 42!"},
        {"straße", "STRASSE"},
        {"élan ïlot", "ÉLAN ÏLOT"},
        {"istanbul", "ISTANBUL"},  // the same in every locale: no dotted capital I
    };
    for (const auto& [text, upper] : cases) EXPECT_EQ(StringCase::uppercased(text), upper) << text;
}
