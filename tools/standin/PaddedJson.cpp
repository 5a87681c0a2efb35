/*
 * Computes a slice of the padded text from its offset alone, so pieces can be made in any order
 * and no state is kept between them.
 */
#include "standin/PaddedJson.h"

#include <algorithm>
#include <string_view>

namespace standin {

namespace {
constexpr std::string_view opening = R"({"padding":")";
constexpr std::string_view closing = R"("})";
}  // namespace

PaddedJson::PaddedJson(std::size_t bytes) : bytes_(std::max(bytes, opening.size() + closing.size())) {}

std::string PaddedJson::piece(std::size_t offset, std::size_t length) const {
    if (offset >= bytes_) return {};
    const std::size_t end = std::min(bytes_, offset + length);
    std::string text(end - offset, 'x');
    for (std::size_t at = offset; at < std::min(end, opening.size()); ++at) text[at - offset] = opening[at];
    // With 20 bytes, piece(10, 100) gives 10 characters: the last 2 of the opening, 6 of filling,
    // then the closing from offset 18 on.
    const std::size_t closingStart = bytes_ - closing.size();
    for (std::size_t at = std::max(offset, closingStart); at < end; ++at) text[at - offset] = closing[at - closingStart];
    return text;
}

}  // namespace standin
