/*
 * Finds the photo folder and picks names for new files in it. Adding a file scans the folder for
 * the highest number in use, tries to create the next one and moves up while a name is taken. No
 * counter is kept between calls, so the files present decide the numbering.
 */
#include "Photos/PhotoLibraryFolder.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <system_error>

#include "Core/DataFolders.h"
#include "Foundation/AtomicFile.h"

namespace platform::detail {
namespace {

constexpr std::string_view prefix = "IMG_";

// The number of a file named "IMG_<digits>.<anything>"; 0 for any other name.
unsigned long photoNumber(const std::string& name) {
    if (!name.starts_with(prefix)) return 0;
    const char* begin = name.data() + prefix.size();
    const char* end = name.data() + name.size();
    unsigned long number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number);
    // The digits must run up to a dot: "IMG_0007.jpg" gives 7, while "IMG_12a.jpg", "IMG_12" and a
    // number too large for the type give 0 and so do not affect the numbering.
    if (error != std::errc() || stop == begin || stop == end || *stop != '.') return 0;
    return number;
}

unsigned long highestPhotoNumber(const std::filesystem::path& folder) {
    unsigned long highest = 0;
    std::error_code error;
    // A folder that cannot be opened ends the loop at once with 0, which makes the first file
    // number 1.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        highest = std::max(highest, photoNumber(entry->path().filename().string()));
    }
    return highest;
}

std::string photoName(unsigned long number, std::string_view extension) {
    char digits[32];
    // Pads to four digits but does not cut: 8 becomes "0008" and 12345 stays "12345".
    std::snprintf(digits, sizeof digits, "%04lu", number);
    return std::string(prefix) + digits + "." + std::string(extension);
}

}  // namespace

std::filesystem::path photoLibraryFolder() {
    const auto configured = Settings::shared().value(photoLibraryFolderSetting);
    if (!configured.empty()) return configured;
    return DataFolders::pictures() / "Photo Library";
}

std::filesystem::path addPhotoFile(const std::filesystem::path& folder, std::string_view contents,
                                   std::string_view extension) {
    for (auto number = highestPhotoNumber(folder) + 1;; ++number) {
        auto path = folder / photoName(number, extension);
        if (createFileAtomically(path, contents)) return path;
    }
}

}  // namespace platform::detail
