#include "Foundation/JSONReading.h"

namespace platform::detail {
namespace {
struct NestedTooDeeply {};
}  // namespace

std::variant<nlohmann::json, std::string> readJSON(std::string_view text) {
    // A raw NUL is never valid JSON, but the library's reader takes it for the end of the input and would accept
    // whatever came before it.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        return "a NUL character at byte " + std::to_string(nul);
    }
    // The depth check throws out of the parser at the first value past the limit; both that and the parser's own
    // errors end here.
    const nlohmann::json::parser_callback_t limitDepth = [](int depth, nlohmann::json::parse_event_t,
                                                            nlohmann::json&) {
        if (depth >= maximumJSONNestingDepth) throw NestedTooDeeply{};  // depth counts from 0
        return true;
    };
    try {
        return nlohmann::json::parse(text, limitDepth);
    } catch (const NestedTooDeeply&) {
        return "nested deeper than " + std::to_string(maximumJSONNestingDepth) + " levels";
    } catch (const nlohmann::json::exception& error) {
        return std::string(error.what());
    }
}

}  // namespace platform::detail
