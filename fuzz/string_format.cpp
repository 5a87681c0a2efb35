// Format texts as the localised tables hold them, with the arguments the app passes: any format gives a text, with
// or without a locale, whatever specifiers, positions and arguments meet; a text without a specifier stays as it is.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Foundation/StringFormat.h"

namespace {

platform::FormatArgument argument(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 2)) {
        case 0: return input.ConsumeIntegral<std::int64_t>();
        case 1: return input.ConsumeFloatingPoint<double>();
        default: return input.ConsumeRandomLengthString(16);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The POSIX conventions, a comma as decimal separator and digits other than 0 to 9.
    static const std::array<Locale, 3> locales{Locale("en_US"), Locale("de_DE"), Locale("ar_EG")};
    FuzzedDataProvider input(data, size);
    const auto localeChoice = input.ConsumeIntegralInRange<std::size_t>(0, locales.size());
    std::vector<platform::FormatArgument> arguments;
    for (auto count = input.ConsumeIntegralInRange(0, 4); count > 0; --count) arguments.push_back(argument(input));
    const auto format = input.ConsumeRemainingBytesAsString();
    const Locale* locale = localeChoice < locales.size() ? &locales[localeChoice] : nullptr;
    const auto text = String::formatArguments(locale, format, arguments);
    if (format.find('%') == std::string::npos && text != format) std::abort();
    return 0;
}
