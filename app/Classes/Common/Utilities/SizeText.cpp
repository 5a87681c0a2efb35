/*
 * Turns a byte count written as text into a readable size, or none if the text is missing or
 * digitsOnlyInt rejects it.
 */
#include "Common/Utilities/SizeText.h"

#include "Common/Utilities/DigitsOnlyInt.h"
#include "Common/Utilities/Units.h"

std::optional<std::string> readableSizeOfText(const std::optional<std::string>& sizeText) {
    if (!sizeText) return std::nullopt;
    const auto bytes = digitsOnlyInt(*sizeText);
    if (!bytes) return std::nullopt;
    // Signs are dropped in parsing, so the count is never negative and the cast keeps its value.
    return Units{static_cast<std::uint64_t>(*bytes)}.readableSize();
}
