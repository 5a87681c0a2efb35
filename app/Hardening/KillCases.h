#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the kill writer (KillWriter.cpp) writes and the kill tests expect to find whole after a restart. Each write
// is numbered; its bytes follow from its number alone, so that the test can tell a whole write from a mixed one.
namespace kills {

// Large enough that writing and flushing one takes a while on a real disk, so kills land in the middle of writes.
inline std::vector<std::uint8_t> payloadFor(int number) {
    std::vector<std::uint8_t> bytes(std::size_t{384 * 1024} + static_cast<std::size_t>(number % 7) * 16 * 1024);
    std::uint32_t state = 2166136261u ^ static_cast<std::uint32_t>(number);
    for (auto& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

// The flag the writer sets: its number, a colon, then the payload as hexadecimal text.
inline std::string flagFor(int number) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text = std::to_string(number) + ":";
    for (const auto byte : payloadFor(number)) {
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

inline std::string cacheKeyFor(int number) { return "https://example.com/img/picture-" + std::to_string(number); }

inline constexpr int photoSide = 480;

inline constexpr const char* flagKey = "lastWrite";

}  // namespace kills
