/*
 * Checks the parser of .strings tables: what it accepts between entries, how it decodes escapes,
 * and which line and message it reports for malformed text.
 */
#include <gtest/gtest.h>

#include "Foundation/StringsFile.h"

TEST(StringsFile, readsEntriesBetweenCommentsAndWhiteSpace) {
    // The text opens with a UTF-8 byte order mark, which must not count as part of the first key.
    // Quotes and an equals sign inside a comment must not start an entry. The first key comes
    // twice, and its later value wins.
    const auto table = platform::parseStringsFile(
        "\xEF\xBB\xBF/* Order list */\n"
        "\"main.cell.avatars.count.title\" = \"%d avatars\";\n"
        "// a line comment with \"quotes\" = \"and an equals sign\";\n"
        "\"upload.photos.title\"=\"Upload\"  ;/* after */\"empty\" = \"\";\r\n"
        "\"main.cell.avatars.count.title\" = \"%d avatars, once more\";\n");
    const platform::StringsTable expected{
        {"main.cell.avatars.count.title", "%d avatars, once more"},
        {"upload.photos.title", "Upload"},
        {"empty", ""},
    };
    EXPECT_EQ(table, expected);
}

TEST(StringsFile, decodesEscapes) {
    // Raw strings hand the backslashes to the parser untouched. The pieces join without any white
    // space, so an entry may begin right after a semicolon.
    const auto table = platform::parseStringsFile(R"("quote" = "say \"hi\"";)"
                                                  R"("backslash" = "a\\b";)"
                                                  R"("lines" = "one\ntwo\tthree";)"
                                                  R"("unicode" = "\U00e9\U20AC";)"
                                                  R"("pair" = "\UD83D\UDE00";)"
                                                  R"("raw" = "Grüße";)");
    EXPECT_EQ(table.at("quote"), "say \"hi\"");
    EXPECT_EQ(table.at("backslash"), "a\\b");
    EXPECT_EQ(table.at("lines"), "one\ntwo\tthree");
    EXPECT_EQ(table.at("unicode"), "é€");
    // The two halves combine as 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which is four bytes in
    // UTF-8; encoding each half alone would give invalid text.
    EXPECT_EQ(table.at("pair"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(table.at("raw"), "Grüße");
    EXPECT_TRUE(platform::parseStringsFile("  /* nothing */ \n // at all").empty());
}

TEST(StringsFile, reportsWhatIsWrongAndWhere) {
    struct Case {
        const char* text;
        std::size_t line;
        const char* problem;
    };
    const Case cases[] = {
        {"\"a\" = \"b\"\n\"c\" = \"d\";", 2, "expected ';' after the value of the key \"a\""},
        {"\"a\" \"b\";", 1, "expected '=' after the key \"a\""},
        {"\n\nkey = \"b\";", 3, "expected a quoted key"},
        {"\"a\" = b;", 1, "expected a quoted value for the key \"a\""},
        {"\"a\" = \"b;\n", 1, "a quoted text that is never closed"},
        {"\"a\" = \"b\"; /* open\n\n", 1, "a comment that is never closed"},
        {"\"a\" = \"\\q\";", 1, "an unknown escape \\q"},
        {"\"a\" = \"\\U12G4\";", 1, "\\U needs four hexadecimal digits"},
        {"\"a\" = \"\\UD83D\";", 1, "\\U escape of a high surrogate without its low surrogate"},
        {"\"a\" = \"\\UDE00\";", 1, "\\U escape of a lone low surrogate"},
    };
    for (const auto& [text, line, problem] : cases) {
        SCOPED_TRACE(text);
        try {
            platform::parseStringsFile(text);
            // Reached only if nothing was thrown; without it, accepted bad input would pass
            // unnoticed.
            ADD_FAILURE() << "parsed";
        } catch (const platform::StringsFileError& error) {
            EXPECT_EQ(error.line, line);
            EXPECT_EQ(error.what(), "line " + std::to_string(line) + ": " + problem);
        }
    }
}
