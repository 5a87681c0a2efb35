/*
 * Expands a printf-style format in one pass from left to right. Plain text is copied up to each
 * '%', parseSpecifier reads what follows, render turns the chosen argument into POSIX-style text,
 * and localized then swaps in the locale's digits and separator. parseSpecifier and render report
 * failure as an empty optional, which the main loop answers by copying the source characters
 * instead of throwing. Inserted argument text is not scanned again, so a '%' inside it stays
 * plain.
 */
#include "Foundation/StringFormat.h"

#include <charconv>
#include <optional>

namespace {

struct Specifier {
    std::optional<std::size_t> position;  // from 1
    std::optional<int> precision;
    char conversion = 0;
    std::size_t end = 0;  // one past the specifier's last character
};

bool isDigit(char character) { return character >= '0' && character <= '9'; }

// Reads digits at `index`; none when there are none or too many to mean anything.
std::optional<std::size_t> readNumber(std::string_view text, std::size_t& index) {
    std::size_t value = 0;
    const auto start = index;
    while (index < text.size() && isDigit(text[index])) {
        // Six digits at most, so the value fits an int when used as a precision. On a seventh,
        // index has already moved, which lets the caller tell "too many" from "none".
        if (index - start >= 6) return std::nullopt;
        value = value * 10 + static_cast<std::size_t>(text[index++] - '0');
    }
    if (index == start) return std::nullopt;
    return value;
}

// The specifier that starts with the '%' at `start`; none when it is not one this formatter knows.
std::optional<Specifier> parseSpecifier(std::string_view format, std::size_t start) {
    Specifier specifier;
    std::size_t index = start + 1;
    // When readNumber gives up on a seventh digit, index rests on that digit, which no later step
    // accepts, so the specifier is refused.
    if (const auto number = readNumber(format, index)) {
        // Digits right after '%' are only a position; as a field width they are not supported.
        if (index >= format.size() || format[index] != '$' || *number == 0) return std::nullopt;
        specifier.position = *number;
        ++index;
    }
    if (index < format.size() && format[index] == '.') {
        ++index;
        const auto digitsStart = index;
        const auto number = readNumber(format, index);
        if (!number && index != digitsStart) return std::nullopt;
        // A '.' without digits means precision 0, as in C: "%.f" shows 2.7 as "3".
        specifier.precision = static_cast<int>(number.value_or(0));
    }
    for (int modifiers = 0; modifiers < 2 && index < format.size() &&
                            std::string_view("hlqzjt").find(format[index]) != std::string_view::npos;
         ++modifiers) {
        ++index;
    }
    if (index >= format.size() || std::string_view("diuf@s").find(format[index]) == std::string_view::npos) {
        return std::nullopt;
    }
    specifier.conversion = format[index];
    specifier.end = index + 1;
    return specifier;
}

template <class Number, class... Options>
std::optional<std::string> characters(Number number, Options... options) {
    char buffer[512];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number, options...);
    // Too little room is a failure, not a cut text: 1.0 with 510 decimals fills the 512 characters
    // exactly, while with 511 the specifier stays as written.
    if (error != std::errc()) return std::nullopt;
    return std::string(buffer, end);
}

// The argument as the conversion shows it with POSIX conventions; none when the argument is of another kind.
std::optional<std::string> render(const Specifier& specifier, const platform::FormatArgument& argument) {
    const auto* integer = std::get_if<std::int64_t>(&argument.value());
    const auto* floating = std::get_if<double>(&argument.value());
    const auto* text = std::get_if<std::string>(&argument.value());
    switch (specifier.conversion) {
        case 'd':
        case 'i':
            if (integer) return characters(*integer);
            return std::nullopt;
        case 'u':
            // The cast wraps modulo 2^64, so -1 shows as 18446744073709551615.
            if (integer) return characters(static_cast<std::uint64_t>(*integer));
            return std::nullopt;
        case 'f':
            if (floating) return characters(*floating, std::chars_format::fixed, specifier.precision.value_or(6));
            return std::nullopt;
        default:  // '@' and 's'
            if (integer) return characters(*integer);
            // Without a format, to_chars gives the shortest text that reads back as the same
            // double, so 0.1 shows as "0.1".
            if (floating) return characters(*floating);
            return *text;
    }
}

std::string localized(std::string_view number, const Locale& locale) {
    std::string result;
    for (const char character : number) {
        if (isDigit(character)) {
            result += locale.digits()[static_cast<std::size_t>(character - '0')];
        } else if (character == '.') {
            result += locale.decimalSeparator();
        } else {
            result += character;
        }
    }
    return result;
}

}  // namespace

std::string String::formatArguments(const Locale* locale, std::string_view format,
                                    std::span<const platform::FormatArgument> arguments) {
    std::string result;
    std::size_t nextArgument = 0;
    std::size_t index = 0;
    while (index < format.size()) {
        const auto percent = format.find('%', index);
        // Without another '%', percent is npos and substr clamps the huge count to the rest of the
        // text.
        result += format.substr(index, percent - index);
        if (percent == std::string_view::npos) break;
        if (percent + 1 < format.size() && format[percent + 1] == '%') {
            result += '%';
            index = percent + 2;
            continue;
        }
        const auto specifier = parseSpecifier(format, percent);
        if (!specifier) {
            result += '%';
            // Only the '%' is consumed; what follows is scanned as ordinary text, so "%5d" comes
            // out whole.
            index = percent + 1;
            continue;
        }
        const auto written = format.substr(percent, specifier->end - percent);
        index = specifier->end;
        // Positioned specifiers do not advance nextArgument: in "%2$d %d" the second one takes the
        // first argument.
        const auto argumentIndex = specifier->position ? *specifier->position - 1 : nextArgument++;
        const auto shown =
            argumentIndex < arguments.size() ? render(*specifier, arguments[argumentIndex]) : std::nullopt;
        if (!shown) {
            result += written;
        } else if (locale && specifier->conversion != '@' && specifier->conversion != 's') {
            result += localized(*shown, *locale);
        } else {
            result += *shown;
        }
    }
    return result;
}
