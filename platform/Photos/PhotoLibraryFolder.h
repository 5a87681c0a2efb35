#pragma once

#include <filesystem>
#include <string_view>

#include "Core/Settings.h"

namespace platform::detail {

inline constexpr Setting photoLibraryFolderSetting{"photo-library-dir", ""};

// The folder the photo library keeps its images in: the setting, else "Photo Library" in the pictures folder.
std::filesystem::path photoLibraryFolder();

// Adds `contents` to `folder` (made when missing) as a new file "IMG_<number>.<extension>", the number one above
// the highest there (at least four digits), so that no name is used twice; a file that appears under that name
// meanwhile is never replaced, the next number is taken instead. The file appears whole or not at all. Returns its
// path. Throws FileError.
std::filesystem::path addPhotoFile(const std::filesystem::path& folder, std::string_view contents,
                                   std::string_view extension);

}  // namespace platform::detail
