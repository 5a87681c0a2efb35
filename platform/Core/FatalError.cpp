/*
 * Writes one line with the caller's file stem and line number to standard error, then aborts
 * without unwinding.
 */
#include "Core/FatalError.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

void fatalError(std::string_view message, std::source_location location) {
    const auto file = std::filesystem::path(location.file_name()).stem().string();
    // A string_view need not end in a null character, hence the explicit length.
    std::fprintf(stderr, "Fatal error: %.*s: file %s, line %u\n", static_cast<int>(message.size()), message.data(),
                 file.c_str(), static_cast<unsigned>(location.line()));
    std::fflush(stderr);
    std::abort();
}
