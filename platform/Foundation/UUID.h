#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A universally unique identifier of 16 bytes.
class UUID {
public:
    // A new random identifier (RFC 4122 version 4).
    static UUID random();
    // Reads the 36-character form "E621E1F8-C36C-495A-93FC-0C247A3E6E5F" (either case); none for anything else.
    static std::optional<UUID> fromString(std::string_view text);

    // The 36-character form in upper case, as the platform writes it.
    std::string uuidString() const;
    const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }

    friend bool operator==(const UUID&, const UUID&) = default;

private:
    UUID() = default;
    std::array<std::uint8_t, 16> bytes_{};
};
