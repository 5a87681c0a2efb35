// A .strings table as the bundle reads it from disk: any text either becomes a table or is refused with the line of
// its fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Foundation/StringsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        platform::parseStringsFile(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const platform::StringsFileError&) {
    }
    return 0;
}
