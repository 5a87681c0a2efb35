/*
 * Keeps header fields in a plain vector and finds them by a linear search that ignores case, which
 * preserves both their order and repeated names.
 */
#include "Network/HTTPHeaders.h"

#include <algorithm>
#include <cctype>

HTTPHeaders::HTTPHeaders(std::initializer_list<Field> fields) {
    // Going through `set` means a later duplicate wins: "A: 1" followed by "a: 2" leaves just "a:
    // 2".
    for (const auto& [name, value] : fields) set(name, value);
}

bool HTTPHeaders::sameName(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, [](char a, char b) {
        // The casts matter: `std::tolower` is undefined for negative values, which a plain `char`
        // may hold.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::optional<std::string> HTTPHeaders::value(std::string_view name) const {
    const auto found = std::ranges::find_if(fields_, [&](const Field& field) { return sameName(field.first, name); });
    if (found == fields_.end()) return std::nullopt;
    return found->second;
}

void HTTPHeaders::set(std::string_view name, std::string value) {
    // The replacement goes to the end, not to the old field's place.
    std::erase_if(fields_, [&](const Field& field) { return sameName(field.first, name); });
    fields_.emplace_back(std::string(name), std::move(value));
}

void HTTPHeaders::add(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
