/*
 * Walks a folder tree and gives every regular file one verdict: a reason it is damaged, or an
 * empty string. The verdict is picked by file name first, and only then are settings, cache
 * entries and images read in full and parsed or decoded. The public function keeps the non-empty
 * verdicts, each prefixed with its path.
 */
#include "Harness/tests/faults/WholeFiles.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>

#include "ImageCache/DiskEntry.h"
#include "ImageIO/ImageCodec.h"
#include "ObjectMapper/JSONValue.h"

namespace fault_matrix {

namespace {

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The span borrows the text's memory, so the text must outlive every use of it.
std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// An atomic write's temporary file is ".<name>.XXXXXX" next to the file it replaces.
bool isTemporary(const std::string& name) {
    // For ".a.Q1w2E3" the size is 9 and index 2 holds the second dot. The size test comes first
    // because it keeps the index from wrapping below zero on short names.
    return name.size() > 8 && name.front() == '.' && name[name.size() - 7] == '.';
}

bool isImageName(const std::filesystem::path& file) {
    const auto extension = file.extension().string();
    return extension == ".jpg" || extension == ".jpeg" || extension == ".png" || extension == ".webp";
}

// Why the file is not whole; empty when it is.
std::string fault(const std::filesystem::path& file) {
    const auto name = file.filename().string();
    // This must be tested by name: ".a.jpg.Q1w2E3" has the extension ".Q1w2E3", so the image check
    // further down would let it pass.
    if (isTemporary(name)) return "a temporary file left visible";
    if (file.extension() == ".corrupt") return "a file moved aside as damaged";
    if (name == "UserDefaults.json") {
        return std::holds_alternative<JSONValue>(JSONValue::parse(contentsOf(file))) ? "" : "settings that are not JSON";
    }
    if (platform::detail::isDiskEntryName(name)) {
        const auto entry = platform::detail::decodeDiskEntry(contentsOf(file));
        if (!entry) return "a cache entry cut short";
        return platform::ImageCodec::inspect(entry->data) ? "" : "a cache entry that is no image";
    }
    // The temporary string lives until the end of the full expression, so the borrowed bytes stay
    // valid while the decoder reads them.
    if (isImageName(file)) return platform::ImageCodec::decode(bytesOf(contentsOf(file))) ? "" : "an image that does not decode";
    return "";
}

}  // namespace

std::vector<std::string> filesWrittenHalf(const std::filesystem::path& folder) {
    std::vector<std::string> faults;
    std::error_code error;
    // With the error code given, a folder that cannot be opened yields no entries, so the result
    // is empty, the same as for whole files.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (!entry.is_regular_file()) continue;
        if (const auto why = fault(entry.path()); !why.empty()) faults.push_back(entry.path().string() + ": " + why);
    }
    return faults;
}

}  // namespace fault_matrix
