#include "Foundation/Locale.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/ures.h>

#include <algorithm>
#include <cctype>

#include "Foundation/UserLanguages.h"

namespace {

bool isLetter(char character) { return std::isalpha(static_cast<unsigned char>(character)) != 0; }

// Whether ICU has data for the locale itself or for a parent of it ("de" for "de_XX"), not only for its default.
bool hasLocaleData(const std::string& icuName) {
    UErrorCode status = U_ZERO_ERROR;
    UResourceBundle* bundle = ures_open(nullptr, icuName.c_str(), &status);
    ures_close(bundle);
    return U_SUCCESS(status) && status != U_USING_DEFAULT_WARNING;
}

}  // namespace

Locale Locale::current() { return Locale(platform::detail::userLocaleNames().front()); }

Locale::Locale(std::string identifier) : identifier_(std::move(identifier)) {
    // ICU reads "de_DE" and "de-DE" alike once the separators are underscores.
    std::string icuName = identifier_;
    std::replace(icuName.begin(), icuName.end(), '-', '_');
    // For a language it has no data for, ICU would take its default locale, which follows the environment; such a
    // locale gets the root symbols (digits 0 to 9 and a point) instead, whatever the user's settings.
    if (!hasLocaleData(icuName)) icuName = "root";
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols icuSymbols(icu::Locale(icuName.c_str()), status);
    NumberSymbols symbols{".", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}};
    if (U_SUCCESS(status)) {
        using Symbol = icu::DecimalFormatSymbols::ENumberFormatSymbol;
        const auto text = [&](Symbol symbol) {
            std::string utf8;
            return icuSymbols.getSymbol(symbol).toUTF8String(utf8);
        };
        symbols.decimalSeparator = text(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
        symbols.digits[0] = text(icu::DecimalFormatSymbols::kZeroDigitSymbol);
        // The symbols of the digits one to nine follow each other.
        for (int digit = 1; digit <= 9; ++digit) {
            symbols.digits[static_cast<std::size_t>(digit)] =
                text(static_cast<Symbol>(icu::DecimalFormatSymbols::kOneDigitSymbol + digit - 1));
        }
    }
    symbols_ = std::make_shared<const NumberSymbols>(std::move(symbols));
}

std::optional<std::string> Locale::languageCode() const {
    const auto end = std::find_if_not(identifier_.begin(), identifier_.end(), isLetter);
    const auto length = end - identifier_.begin();
    const bool endsThere = end == identifier_.end() || *end == '_' || *end == '-';
    if (length < 2 || length > 3 || !endsThere) return std::nullopt;
    std::string code(identifier_.begin(), end);
    std::transform(code.begin(), code.end(), code.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    return code;
}
