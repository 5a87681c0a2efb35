/*
 * Picks the unit by comparing the exact byte count with powers of 1024, then prints the quotient
 * with one decimal.
 */
#include "Common/Utilities/Units.h"

#include "Foundation/StringFormat.h"

std::string Units::readableSize() const {
    constexpr std::uint64_t kilobyte = 1024;
    constexpr std::uint64_t megabyte = kilobyte * 1024;
    constexpr std::uint64_t gigabyte = megabyte * 1024;
    const auto size = static_cast<double>(bytes);
    // The unit is settled before rounding, so 1048575 stays below a megabyte and prints as
    // 1024.0KB.
    if (bytes < kilobyte) return std::to_string(bytes) + " bytes";
    if (bytes < megabyte) return String::format("%.1f", size / 1024) + "KB";
    if (bytes < gigabyte) return String::format("%.1f", size / 1024 / 1024) + "MB";
    return String::format("%.1f", size / 1024 / 1024 / 1024) + "GB";
}
