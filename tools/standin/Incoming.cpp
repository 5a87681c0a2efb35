/*
 * Reads the path id as a decimal number that must fill the whole text: "42" gives 42, while "",
 * "0", "-5", "42x" and a number too large for long long give nothing.
 */
#include "standin/Incoming.h"

#include <charconv>

namespace standin {

std::optional<long long> Incoming::numericId() const {
    long long id = 0;
    const char *end = pathId.data() + pathId.size();
    auto [stop, error] = std::from_chars(pathId.data(), end, id);
    if (pathId.empty() || error != std::errc() || stop != end || id <= 0) return std::nullopt;
    return id;
}

}  // namespace standin
