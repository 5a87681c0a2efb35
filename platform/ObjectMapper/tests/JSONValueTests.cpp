/*
 * Checks JSONValue alone, without models: which type a parsed text reports, which texts are
 * refused, and how values are printed. Refusal is expected as a JSONParseError in the returned
 * variant, so an exception fails the test too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "Foundation/JSONReading.h"
#include "ObjectMapper/JSONValue.h"

namespace {
// Builds arrays inside one another: nested(2) gives [[]], which is two levels deep.
std::string nested(int depth) {
    const auto count = static_cast<std::size_t>(depth);
    return std::string(count, '[') + std::string(count, ']');
}

std::string corpusFile(const std::string& name) {
    // Opened in binary mode so that the bytes, a NUL among them, reach the parser unchanged.
    std::ifstream file(std::string(ORVELLE_TEST_CORPUS) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
}  // namespace

TEST(JSONValue, parsesDocumentsAndTellsTheirType) {
    struct Case {
        const char* text;
        JSONValue::Type type;
    };
    const Case cases[] = {
        {R"({"a": 1})", JSONValue::Type::object}, {"[1, 2]", JSONValue::Type::array},
        {"null", JSONValue::Type::null},          {R"("text")", JSONValue::Type::text},
        {"-12", JSONValue::Type::integer},        {"3.0", JSONValue::Type::floatingPoint},
        {"true", JSONValue::Type::boolean},       {" \n{}\t", JSONValue::Type::object},
    };
    for (const auto& [text, type] : cases) {
        const auto parsed = JSONValue::parse(text);
        ASSERT_TRUE(std::holds_alternative<JSONValue>(parsed)) << text;
        EXPECT_EQ(std::get<JSONValue>(parsed).type(), type) << text;
    }
}

TEST(JSONValue, reportsBadTextAsAnErrorValue) {
    // These are std::string and not C strings because some contain a NUL, which would end a C
    // string early; the explicit lengths keep it. The million-level text checks that depth is
    // refused without exhausting the stack.
    const std::string cases[] = {
        "",
        "   ",
        "not json",
        "{",
        R"({"a": })",
        "[1,]",
        R"({"a": 1} trailing)",
        "\"\xff\xfe\"",            // not UTF-8
        "{\"a\": \"\\ud800\"}",  // a lone surrogate
        nested(platform::detail::maximumJSONNestingDepth + 1),
        nested(1'000'000),
        std::string("{\"a\":\0}", 8),
        corpusFile("reply-with-nul.json"),  // {"a":1}, a NUL, {"b":2}: a raw NUL is never JSON, even after a value
        std::string("{}\0", 3),
    };
    for (const auto& text : cases) {
        const auto parsed = JSONValue::parse(text);
        // Cuts the text short in the failure message, as the deepest case is two million
        // characters long.
        ASSERT_TRUE(std::holds_alternative<JSONParseError>(parsed)) << text.substr(0, 40);
        EXPECT_FALSE(std::get<JSONParseError>(parsed).description().empty());
    }
    // Exactly the maximum depth is still accepted; the list above has one level more, which is
    // refused.
    EXPECT_TRUE(std::holds_alternative<JSONValue>(JSONValue::parse(nested(platform::detail::maximumJSONNestingDepth))));
    EXPECT_TRUE(std::holds_alternative<JSONParseError>(JSONValue::parse(std::vector<std::uint8_t>{})));
    EXPECT_TRUE(std::holds_alternative<JSONValue>(JSONValue::parse(std::vector<std::uint8_t>{'{', '}'})));
}

TEST(JSONValue, serializesCompactlyInKeyOrder) {
    // "list" is given first but printed second, because keys are sorted.
    const auto members = std::map<std::string, JSONValue>{
        {"list", JSONValue::array({JSONValue::emptyObject()})},
        {"empty", JSONValue::emptyObject()},
    };
    EXPECT_EQ(JSONValue::object(members).serialized(), R"({"empty":{},"list":[{}]})");
    const auto parsed = std::get<JSONValue>(JSONValue::parse(R"({"b": [1, 2.5, "x"], "a": null})"));
    EXPECT_EQ(parsed.serialized(), R"({"a":null,"b":[1,2.5,"x"]})");
    // The two values belong to different documents, so this compares contents and not storage.
    EXPECT_EQ(parsed, std::get<JSONValue>(JSONValue::parse(parsed.serialized())));
}
