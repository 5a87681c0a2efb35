/*
 * Pins down the URL type and the percent-coding functions through their results alone. A text is
 * parsed by fromString, which yields an empty optional when it refuses the text, and the parts or
 * the rebuilt absoluteString are then compared with literals. The tests share no state, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include "Foundation/URL.h"

TEST(URL, acceptsURIReferencesAndRefusesTextsThatAreNot) {
    // Ports decide several cases: 65535 is the highest one accepted, while 70000, a sign or
    // letters make the whole text invalid. An escape needs two hex digits, so "cut%4" and
    // "bad%zzescape" fail where "%41%42" passes.
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"https://api.example.com/step/order_info/123?device_id=A", true},
        {"relative/path", true},
        {"/absolute", true},
        {"%41%42", true},
        {"", false},
        {"has space", false},
        {"bad%zzescape", false},
        {"cut%4", false},
        {"http://host:port/", false},
        {"http://host:70000/", false},
        {"http://host:-1/", false},
        {"http://host:+80/", false},
        {"http://host:65535/", true},
        {"quote\"", false},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(URL::fromString(text).has_value(), valid) << text;
}

TEST(URL, splitsTheGenericSyntax) {
    const auto url = URL::fromString("https://user@s2.localhost:8443/step/upload_img_one/7?device_id=A%20B#top");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->scheme(), "https");
    EXPECT_EQ(url->host(), "s2.localhost");
    EXPECT_EQ(url->port(), 8443);
    EXPECT_EQ(url->path(), "/step/upload_img_one/7");
    // The query keeps its %20, so a caller who wants the space must decode it.
    EXPECT_EQ(url->query(), "device_id=A%20B");
    EXPECT_EQ(url->fragment(), "top");
    EXPECT_FALSE(url->isFileURL());
}

TEST(URL, appendsPathComponentsWithoutEscapingAndEmptyOnesChangeNothing) {
    // The root already ends in a slash and the result must not double it. The slashes inside the
    // component stay separators.
    const auto root = URL::fromString("https://api.example.com/")->appendingPathComponent("step/order_info/123");
    EXPECT_EQ(root.absoluteString(), "https://api.example.com/step/order_info/123");
    const auto search = *URL::fromString("https://search.example.com/api/v1/search");
    EXPECT_EQ(search.appendingPathComponent("").absoluteString(), "https://search.example.com/api/v1/search");
    EXPECT_EQ(search.appendingPathComponent("more").withQuery("q=a%20b").absoluteString(),
              "https://search.example.com/api/v1/search/more?q=a%20b");
}

TEST(URL, fileURLsRoundTripTheirPath) {
    const auto url = URL::fileURL("/tmp/a folder/video.MP4");
    EXPECT_TRUE(url.isFileURL());
    // The space is escaped only in the URL's text; filePath undoes it.
    EXPECT_EQ(url.absoluteString(), "file:///tmp/a%20folder/video.MP4");
    EXPECT_EQ(url.filePath(), "/tmp/a folder/video.MP4");
}

TEST(PercentEncoding, encodesEverythingButUnreservedCharactersOnce) {
    // The slash is escaped too, and ü becomes its two UTF-8 bytes, C3 and BC.
    EXPECT_EQ(percentEncoded("a cat & 100%/ü"), "a%20cat%20%26%20100%25%2F%C3%BC");
    EXPECT_EQ(percentDecoded(percentEncoded("a cat & 100%/ü")), "a cat & 100%/ü");
}
