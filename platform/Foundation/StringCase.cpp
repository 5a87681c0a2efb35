/*
 * Uppercases UTF-8 text by way of ICU's own string type, using the root locale's rules.
 */
#include "Foundation/StringCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

std::string StringCase::uppercased(std::string_view text) {
    auto unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    unicode.toUpper(icu::Locale::getRoot());
    std::string result;
    return unicode.toUTF8String(result);
}
