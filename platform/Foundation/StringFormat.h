#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "Foundation/Locale.h"

namespace platform {

// One argument of a formatted text: an integer, a double or a text.
class FormatArgument {
public:
    template <std::integral Integer>
    FormatArgument(Integer value) : value_(static_cast<std::int64_t>(value)) {}
    template <std::floating_point Floating>
    FormatArgument(Floating value) : value_(static_cast<double>(value)) {}
    FormatArgument(std::string_view text) : value_(std::string(text)) {}
    FormatArgument(const std::string& text) : value_(text) {}
    FormatArgument(const char* text) : value_(std::string(text)) {}

    const std::variant<std::int64_t, double, std::string>& value() const { return value_; }

private:
    std::variant<std::int64_t, double, std::string> value_;
};

}  // namespace platform

// Texts made from a printf-style format, as the platform's String(format:) makes them. Specifiers:
//   %d %i (integers, also with the length modifiers l, ll, q, z, t, j, h, hh), %u (the integer's bits as unsigned),
//   %f and %.Nf (doubles, six decimals unless N is given, rounded), %@ and %s (any argument as plain text), %%,
//   and each of them with a position, "%2$d", which picks the argument at that place (counted from 1).
// Numbers use the digits and the decimal separator of the locale ("1.5" in English, "1,5" in German); without a
// locale they use the POSIX conventions (digits 0 to 9 and a point). A specifier whose argument is missing, or is of
// another kind (a text for %d, a double for %d, a text for %f), is left in the text as written, so that the fault
// shows; so is a specifier this list does not have (flags and field widths included).
struct String {
    template <class... Arguments>
    static std::string format(const Locale& locale, std::string_view format, const Arguments&... arguments) {
        const std::array<platform::FormatArgument, sizeof...(Arguments)> list{platform::FormatArgument(arguments)...};
        return formatArguments(&locale, format, list);
    }

    template <class... Arguments>
    static std::string format(std::string_view format, const Arguments&... arguments) {
        const std::array<platform::FormatArgument, sizeof...(Arguments)> list{platform::FormatArgument(arguments)...};
        return formatArguments(nullptr, format, list);
    }

    // The form behind both: `locale` none for the POSIX conventions.
    static std::string formatArguments(const Locale* locale, std::string_view format,
                                       std::span<const platform::FormatArgument> arguments);
};
