#pragma once

#include <cstdint>
#include <string>

// A size in bytes, shown the short way previews show file sizes.
struct Units {
    std::uint64_t bytes;

    // "512 bytes" up to 1023, then one decimal and the unit without a space: "1.5KB", "2.0MB", "1.0GB". The decimal
    // separator is always a point, whatever the locale.
    std::string readableSize() const;
};
