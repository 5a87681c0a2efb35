/*
 * Checks the mapping between JSON text and models in both directions. Most tests parse a text,
 * read it into an Album and look at which fields came out present; the writing tests compare the
 * serialized text, whose key order is fixed. The last test feeds randomly damaged replies through
 * parsing, reading and writing, to show that bad input ends in a refusal or a mapped model and not
 * in an exception.
 */
#include <gtest/gtest.h>

#include <random>

#include "ObjectMapper/JSONMapping.h"

namespace {

struct Picture : JSONMappable {
    std::optional<std::string> url;
    bool isSaved = false;  // lives only in the app: never read or written
    void mapping(JSONMap& map) override { map("url", url); }
};

// Has one field for each overload of JSONMap's operator(), so a new overload needs a new field
// here, in mapping and in allAbsent.
struct Album : JSONMappable {
    std::optional<std::string> name;
    std::optional<std::int64_t> id;
    std::optional<bool> shared;
    std::optional<double> rating;
    std::shared_ptr<Picture> cover;
    std::optional<std::vector<std::shared_ptr<Picture>>> pictures;
    std::optional<std::vector<std::string>> tags;
    std::optional<std::map<std::string, std::shared_ptr<Picture>>> byStyle;

    void mapping(JSONMap& map) override {
        map("name", name);
        map("id", id);
        map("shared", shared);
        map("rating", rating);
        map("cover", cover);
        map("pictures", pictures);
        map("tags", tags);
        map("by_style", byStyle);
    }
};

// The same keys as Album, in another class: a model written out from one type and read into the other.
struct AlbumSummary : JSONMappable {
    std::optional<std::string> name;
    std::optional<std::int64_t> id;
    std::optional<std::vector<std::string>> tags;
    std::optional<std::map<std::string, std::shared_ptr<Picture>>> byStyle;
    void mapping(JSONMap& map) override {
        map("name", name);
        map("id", id);
        map("tags", tags);
        map("by_style", byStyle);
    }
};

// For well-formed text only: std::get throws when parse returned an error.
JSONValue parsed(std::string_view text) { return std::get<JSONValue>(JSONValue::parse(text)); }

std::shared_ptr<Album> albumFrom(std::string_view text) { return JSONMapping::read<Album>(parsed(text)); }

// An empty array or map counts as present, because only the optional itself is tested and not its
// contents.
bool allAbsent(const Album& album) {
    return !album.name && !album.id && !album.shared && !album.rating && !album.cover && !album.pictures &&
           !album.tags && !album.byStyle;
}

}  // namespace

TEST(JSONMapping, readsEveryFieldKind) {
    // The id is the largest signed 64-bit value, the rating is an integer read into a double, the
    // second picture has no keys, and "unknown" is a key that no field is bound to and that must
    // be ignored.
    const auto album = albumFrom(R"({
        "name": "Summer", "id": 9223372036854775807, "shared": false, "rating": 4,
        "cover": {"url": "c.jpg"},
        "pictures": [{"url": "1.jpg"}, {}],
        "tags": ["sea", ""],
        "by_style": {"retro": {"url": "r.jpg"}},
        "unknown": [1, 2, 3]
    })");
    ASSERT_TRUE(album);
    EXPECT_EQ(album->name, "Summer");
    EXPECT_EQ(album->id, INT64_MAX);
    EXPECT_EQ(album->shared, false);
    EXPECT_EQ(album->rating, 4.0);
    ASSERT_TRUE(album->cover);
    EXPECT_EQ(album->cover->url, "c.jpg");
    ASSERT_TRUE(album->pictures);
    ASSERT_EQ(album->pictures->size(), 2U);
    EXPECT_EQ(album->pictures->at(0)->url, "1.jpg");
    // An empty object still yields a Picture, only without its url; it is not turned into a null
    // pointer.
    EXPECT_FALSE(album->pictures->at(1)->url);
    EXPECT_FALSE(album->pictures->at(1)->isSaved);
    EXPECT_EQ(album->tags, (std::vector<std::string>{"sea", ""}));
    ASSERT_TRUE(album->byStyle);
    EXPECT_EQ(album->byStyle->at("retro")->url, "r.jpg");
}

TEST(JSONMapping, emptyCollectionsArePresentAndEmptyObjectsMapWithEverythingAbsent) {
    const auto album = albumFrom(R"({"pictures": [], "tags": [], "by_style": {}})");
    ASSERT_TRUE(album->pictures && album->tags && album->byStyle);
    EXPECT_TRUE(album->pictures->empty() && album->tags->empty() && album->byStyle->empty());
    EXPECT_TRUE(allAbsent(*albumFrom("{}")));
}

TEST(JSONMapping, aValueOfAnotherTypeLeavesItsFieldAbsent) {
    // Each text holds one key with a value just outside what its field accepts. 1e3 is a whole
    // number but is stored as floating point; 9223372036854775808 is one above the signed maximum,
    // and 18446744073709551615 would become -1 if it were converted unchecked. For the
    // collections, a single wrong element is enough to lose the whole field.
    const char* cases[] = {
        R"({"name": 5})",           R"({"name": null})",          R"({"name": ["a"]})",
        R"({"id": 3.0})",           R"({"id": 1e3})",             R"({"id": "3"})",
        R"({"id": true})",          R"({"id": 9223372036854775808})", R"({"id": 18446744073709551615})",
        R"({"shared": 1})",         R"({"shared": "true"})",      R"({"rating": "4.5"})",
        R"({"rating": null})",      R"({"cover": []})",           R"({"cover": "c.jpg"})",
        R"({"pictures": {}})",      R"({"pictures": [{}, 3]})",   R"({"pictures": [null]})",
        R"({"tags": ["a", 1]})",    R"({"tags": "a"})",           R"({"by_style": {"a": 1}})",
        R"({"by_style": [{}]})",
    };
    for (const char* text : cases) {
        const auto album = albumFrom(text);
        // The model itself must still exist: a wrong value costs its field, not the whole object.
        ASSERT_TRUE(album) << text;
        EXPECT_TRUE(allAbsent(*album)) << text;
    }
    // The counterpart to the refused cases: a negative id and doubles of either sign or great size
    // are accepted.
    EXPECT_EQ(albumFrom(R"({"id": -42, "rating": -0.5})")->id, -42);
    EXPECT_EQ(albumFrom(R"({"rating": 1e300})")->rating, 1e300);
}

TEST(JSONMapping, onlyJSONObjectsMapToModels) {
    // "[{}]" shows that an object inside an array does not count; the outermost value has to be
    // the object.
    for (const char* text : {"[]", "[{}]", "null", R"("text")", "7", "false"}) {
        EXPECT_EQ(JSONMapping::read<Album>(parsed(text)), nullptr) << text;
    }
}

TEST(JSONMapping, writesEveryFieldKindAndReadsItBackIntoAnotherType) {
    const auto album = albumFrom(R"({
        "name": "Summer", "id": -7, "shared": true, "rating": 2.5,
        "cover": {"url": "c.jpg"}, "pictures": [{"url": "1.jpg"}],
        "tags": ["sea"], "by_style": {"retro": {"url": "r.jpg"}, "noir": {}}
    })");
    // Added to check that writing skips null models: the expected text below has one picture,
    // although the vector holds two entries.
    album->pictures->push_back(nullptr);
    const auto written = JSONMapping::write(*album);
    // The keys come out sorted, not in the order mapping binds them, because the JSON library
    // keeps its objects in a sorted map. The empty "noir" picture is written as {} and keeps its
    // place.
    EXPECT_EQ(written.serialized(),
              R"({"by_style":{"noir":{},"retro":{"url":"r.jpg"}},"cover":{"url":"c.jpg"},"id":-7,"name":"Summer",)"
              R"("pictures":[{"url":"1.jpg"}],"rating":2.5,"shared":true,"tags":["sea"]})");

    // AlbumSummary binds only four of the eight keys, so the others in the written object are
    // passed over.
    const auto summary = JSONMapping::read<AlbumSummary>(written);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->name, "Summer");
    EXPECT_EQ(summary->id, -7);
    EXPECT_EQ(summary->tags, std::vector<std::string>{"sea"});
    ASSERT_TRUE(summary->byStyle);
    EXPECT_EQ(summary->byStyle->size(), 2U);
    EXPECT_EQ(summary->byStyle->at("retro")->url, "r.jpg");

    // With every field absent no key is written, and the result is an empty object rather than
    // null.
    EXPECT_EQ(JSONMapping::write(*std::make_shared<Album>()).serialized(), "{}");
}

TEST(JSONMapping, writtenTextThatIsNotUTF8StillSerializes) {
    Picture picture;
    // The byte 0xFF never occurs in UTF-8. Serializing replaces it with U+FFFD, which is the three
    // bytes EF BF BD in the expected text.
    picture.url = "bad\xff";
    EXPECT_EQ(JSONMapping::write(picture).serialized(), "{\"url\":\"bad\xEF\xBF\xBD\"}");
}

// Damaged variants of a valid reply, decoded and mapped: every one is either refused as text or mapped; none throws.
TEST(JSONMapping, damagedRepliesNeverThrowOrCrash) {
    const std::string reply =
        R"({"name":"S","id":1,"shared":true,"rating":1.5,"cover":{"url":"c"},"pictures":[{"url":"1"}],)"
        R"("tags":["a"],"by_style":{"r":{"url":"r"}}})";
    // The fixed seed repeats the same sequence on each run, so a failing round can be reproduced.
    std::mt19937 random(20240601);
    // Mostly characters that mean something in JSON, namely brackets, quotes, digits and the
    // letters of true, false and null, so that many edits give nearly valid text. The last one is
    // a byte that is not valid UTF-8.
    const std::string alphabet = "{}[]\":,0123456789.eE+-truefalsnl\\u \xff";
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = reply;
        // Makes one to four edits: round 0 makes one, round 3 makes four and round 4 one again.
        // The reply is far longer than four characters, so erasing cannot empty it and size() - 1
        // does not wrap around.
        for (int edit = 0; edit < 1 + round % 4; ++edit) {
            const auto at = std::uniform_int_distribution<std::size_t>(0, damaged.size() - 1)(random);
            const auto pick = std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random);
            const char replacement = alphabet[pick];
            switch (random() % 3) {
                case 0: damaged[at] = replacement; break;
                case 1: damaged.insert(at, 1, replacement); break;
                default: damaged.erase(at, 1); break;
            }
        }
        const auto result = JSONValue::parse(damaged);
        if (const auto* value = std::get_if<JSONValue>(&result)) {
            // Damage can leave valid JSON that is not an object, for which read gives null.
            // Nothing is compared here, since an exception alone would fail the test.
            if (const auto album = JSONMapping::read<Album>(*value)) JSONMapping::write(*album).serialized();
        } else {
            ++refused;
        }
    }
    // Guards against a loop that tests nothing: at least one damaged text must have reached the
    // error path.
    EXPECT_GT(refused, 0);
}
