#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace fault_matrix {

// What is wrong with the files the app left under `folder` (its data folders): a temporary file of an atomic write
// still visible, a file moved aside as damaged, a settings file that is not JSON, an image cache entry cut short or
// not an image, a saved photo that does not decode. Empty when every file is whole.
std::vector<std::string> filesWrittenHalf(const std::filesystem::path& folder);

}  // namespace fault_matrix
