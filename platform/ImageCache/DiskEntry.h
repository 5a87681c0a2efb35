#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "QuartzCore/CGGeometry.h"

namespace platform::detail {

// One image of the disk cache as it is kept in its file: a short header (a format mark, the image's scale and the
// length of the data) followed by the image data. The length lets a truncated file be told from a whole one.
struct DiskEntry {
    std::vector<std::uint8_t> data;
    CGFloat scale = 1;
};

std::string encodeDiskEntry(std::span<const std::uint8_t> data, CGFloat scale);
// None for a file that is not a whole entry: another format, a damaged header, cut short or with bytes beyond it.
std::optional<DiskEntry> decodeDiskEntry(std::string_view file);

// The file name of an entry: the SHA-256 of its key and processing identifier in hexadecimal, so that no text of a
// key ever becomes part of a path.
std::string diskEntryName(std::string_view key, std::string_view processorIdentifier);
bool isDiskEntryName(std::string_view name);

}  // namespace platform::detail
