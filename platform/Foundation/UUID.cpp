/*
 * Wraps the libuuid calls that fill, parse and print the 16 bytes.
 */
#include "Foundation/UUID.h"

#include <uuid/uuid.h>

UUID UUID::random() {
    UUID made;
    uuid_generate_random(made.bytes_.data());
    return made;
}

std::optional<UUID> UUID::fromString(std::string_view text) {
    constexpr std::size_t length = 36;
    if (text.size() != length) return std::nullopt;
    // uuid_parse reads up to a terminating zero, which a string_view does not promise.
    const std::string terminated(text);
    UUID read;
    if (uuid_parse(terminated.c_str(), read.bytes_.data()) != 0) return std::nullopt;
    return read;
}

std::string UUID::uuidString() const {
    // Room for 36 characters and the terminating zero.
    char text[37];
    uuid_unparse_upper(bytes_.data(), text);
    return text;
}
