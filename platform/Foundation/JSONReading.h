#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

namespace platform::detail {

// Documents nested deeper than this are refused, so that no later walk over a hostile one (a comparison, a dump, a
// mapping) can exhaust the stack.
inline constexpr int maximumJSONNestingDepth = 256;

// How the platform reads every JSON document that comes from outside it (replies, the files it keeps): UTF-8 text, one
// value, nested no deeper than maximumJSONNestingDepth. Gives the document, or why the text is not one. Never throws.
std::variant<nlohmann::json, std::string> readJSON(std::string_view text);

}  // namespace platform::detail
