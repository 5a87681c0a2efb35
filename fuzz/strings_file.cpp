// A .strings table as the bundle reads it from disk: any text either becomes a table or is refused with the line of
// its fault. A table written out again, each text quoted with its quotes and backslashes escaped, reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Foundation/StringsFile.h"

namespace {

std::string quoted(std::string_view text) {
    std::string result = "\"";
    for (const char character : text) {
        if (character == '"' || character == '\\') result += '\\';
        result += character;
    }
    return result + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::StringsTable table;
    try {
        table = platform::parseStringsFile(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const platform::StringsFileError&) {
        return 0;
    }
    std::string written;
    for (const auto& [key, value] : table) written += quoted(key) + " = " + quoted(value) + ";\n";
    if (platform::parseStringsFile(written) != table) std::abort();
    return 0;
}
