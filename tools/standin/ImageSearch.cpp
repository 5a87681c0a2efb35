/*
 * Answers an image search without searching: the query is hashed, and the ids and picture
 * addresses follow from the hash, so the same text gets the same results. The reply only lists
 * addresses; no picture is drawn here.
 */
#include "standin/ImageSearch.h"

#include "standin/ImageStore.h"

#include <cstdint>
#include <cstdio>

namespace standin {

namespace {

constexpr int resultCount = 12;

// Hashes with 32-bit FNV-1a and writes eight hex digits, padded with zeros; the ninth character
// holds the terminator.
std::string fingerprint(const std::string &text) {
    std::uint32_t hash = 2166136261U;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619U;
    }
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", hash);
    return digits;
}

}  // namespace

Reply searchImages(const Incoming &incoming) {
    const std::string query = incoming.param("q");
    auto images = nlohmann::json::array();
    if (query.find_first_not_of(" \t\r\n") != std::string::npos) {
        const std::string key = fingerprint(query);
        for (int i = 0; i < resultCount; ++i) {
            const std::string id = key + "-" + std::to_string(i);
            // The name uses only letters, digits and hyphens whatever the query holds, as
            // ImageSpec::parse demands when the address is requested.
            const ImageSpec picture{"search-" + id, 512, 768, ImageFormat::jpeg};
            nlohmann::json image{{"id", id}, {"src", incoming.origin + picture.path()}};
            if (i % 4 < 2) image["nsfw"] = false;
            if (i % 4 == 2) image["nsfw"] = true;
            images.push_back(image);
        }
    }
    return Reply::json({{"images", images}});
}

}  // namespace standin
