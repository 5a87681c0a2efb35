/*
 * Builds code point sets as predicates and splits UTF-8 text at the code points such a predicate
 * accepts.
 */
#include "Foundation/CharacterSet.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

CharacterSet CharacterSet::decimalDigits() {
    return CharacterSet([](char32_t codePoint) { return u_charType(static_cast<UChar32>(codePoint)) == U_DECIMAL_DIGIT_NUMBER; });
}

CharacterSet CharacterSet::inverted() const {
    // Copies the predicate, so the inverted set does not depend on this one staying alive.
    return CharacterSet([contains = contains_](char32_t codePoint) { return !contains(codePoint); });
}

std::vector<std::string> components(std::string_view text, const CharacterSet& separators) {
    // Starts with one piece, so empty text gives one empty piece; "1,,2" split at commas gives
    // "1", "" and "2".
    std::vector<std::string> pieces(1);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t offset = 0; offset < length;) {
        const std::int32_t start = offset;
        UChar32 codePoint = 0;
        // Moves offset past the bytes it reads and gives a negative value for malformed ones.
        U8_NEXT(bytes, offset, length, codePoint);
        if (codePoint < 0 || separators.contains(static_cast<char32_t>(codePoint))) {
            pieces.emplace_back();
        } else {
            pieces.back().append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(offset - start)));
        }
    }
    return pieces;
}
