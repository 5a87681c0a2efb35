// The defaults file as another program (or a crash) may have left it: any text is refused or read into values that
// write out and read back as the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "Foundation/UserDefaultsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    UserDefaults::Dictionary values;
    try {
        values = platform::detail::decodeDefaults(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::runtime_error&) {
        return 0;
    }
    if (platform::detail::decodeDefaults(platform::detail::encodeDefaults(values)) != values) std::abort();
    return 0;
}
