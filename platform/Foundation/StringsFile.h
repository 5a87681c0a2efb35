#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A localisation table: key to localised text.
using StringsTable = std::map<std::string, std::string, std::less<>>;

// What is wrong with a .strings text, and on which line (from 1).
struct StringsFileError : std::runtime_error {
    StringsFileError(std::size_t line, const std::string& problem);
    std::size_t line;
};

// Reads the UTF-8 text of a .strings file: entries "key" = "value"; with /* */ and // comments and white space
// between them. Quoted texts know the escapes \" \\ \n \t and \UXXXX (a UTF-16 unit in hexadecimal; a surrogate pair
// takes two). A key given twice keeps its last value. Throws StringsFileError.
StringsTable parseStringsFile(std::string_view text);

}  // namespace platform
