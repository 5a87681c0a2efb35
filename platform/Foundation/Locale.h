#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

// A set of conventions for showing numbers, named by an identifier such as "en_US", "de" or "de-DE".
class Locale {
public:
    // The user's locale: the first of the user's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, in that order),
    // without codeset ("de_DE.UTF-8" gives "de_DE"); the POSIX locales "C" and "POSIX" count as "en_US".
    static Locale current();

    explicit Locale(std::string identifier);

    const std::string& identifier() const { return identifier_; }
    // The lower-case language of the identifier ("de" for "de_DE" and "de-DE"); none when it does not start with
    // one (two or three letters).
    std::optional<std::string> languageCode() const;

    // The locale's number symbols, as UTF-8 texts.
    const std::string& decimalSeparator() const { return symbols_->decimalSeparator; }
    const std::array<std::string, 10>& digits() const { return symbols_->digits; }

private:
    struct NumberSymbols {
        std::string decimalSeparator;
        std::array<std::string, 10> digits;
    };

    std::string identifier_;
    std::shared_ptr<const NumberSymbols> symbols_;
};
