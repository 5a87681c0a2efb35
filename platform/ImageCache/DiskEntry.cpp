/*
 * Packs an image's data and scale into one file text, unpacks it again with checks, and derives
 * the file's name from the key and processor identifier. Encoding and decoding must agree on the
 * layout: mark, scale, data length, data.
 */
#include "ImageCache/DiskEntry.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "Core/FatalError.h"

namespace platform::detail {
namespace {

constexpr std::string_view formatMark = "ORVIMG1\n";
// 8 bytes each for the mark, the scale and the length, 24 in all.
constexpr std::size_t headerSize = formatMark.size() + sizeof(double) + sizeof(std::uint64_t);

template <class T>
void append(std::string& out, T value) {
    char bytes[sizeof(T)];
    // Copies the bytes in the machine's own order; readAt reads them back the same way.
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

template <class T>
T readAt(std::string_view file, std::size_t offset) {
    T value;
    // Copied because the offset need not be aligned for T. The caller must have checked that the
    // file reaches past offset + sizeof(T).
    std::memcpy(&value, file.data() + offset, sizeof(T));
    return value;
}

}  // namespace

std::string encodeDiskEntry(std::span<const std::uint8_t> data, CGFloat scale) {
    std::string file;
    file.reserve(headerSize + data.size());
    file.append(formatMark);
    append<double>(file, scale);
    append<std::uint64_t>(file, data.size());
    file.append(reinterpret_cast<const char*>(data.data()), data.size());
    return file;
}

std::optional<DiskEntry> decodeDiskEntry(std::string_view file) {
    // The size test must come first: it keeps both reads in range and the subtraction below from
    // wrapping.
    if (file.size() < headerSize || !file.starts_with(formatMark)) return std::nullopt;
    const auto scale = readAt<double>(file, formatMark.size());
    const auto length = readAt<std::uint64_t>(file, formatMark.size() + sizeof(double));
    // A file of 124 bytes must state a length of 100; cut to 90 bytes it has 66 left and is
    // refused.
    if (!std::isfinite(scale) || scale <= 0 || length != file.size() - headerSize) return std::nullopt;
    const auto* data = reinterpret_cast<const std::uint8_t*>(file.data() + headerSize);
    return DiskEntry{{data, data + length}, scale};
}

std::string diskEntryName(std::string_view key, std::string_view processorIdentifier) {
    // The key's length goes first, so that no two (key, identifier) pairs hash the same text.
    const std::string text = std::to_string(key.size()) + ":" + std::string(key) + std::string(processorIdentifier);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int digestLength = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &digestLength, EVP_sha256(), nullptr) != 1) {
        fatalError("SHA-256 is not available from OpenSSL");
    }
    static constexpr char hexDigits[] = "0123456789abcdef";
    std::string name;
    for (unsigned int index = 0; index < digestLength; ++index) {
        name += hexDigits[digest[index] >> 4];
        name += hexDigits[digest[index] & 0xF];
    }
    return name;
}

bool isDiskEntryName(std::string_view name) {
    // SHA-256 gives 32 bytes, so 64 digits, in lower case as diskEntryName writes them.
    return name.size() == 64 && std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace platform::detail
