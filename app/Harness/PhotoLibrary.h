#pragma once

#include <cstddef>
#include <filesystem>
#include <iterator>
#include <string>

#include "Harness/AppHarness.h"

namespace harness {

// The app's options with the user's answer to the photo-library prompt: "allow" or "deny".
inline AppOptions withPhotoAccess(const std::string& answer) {
    AppOptions options;
    options.promptAnswers["photos"] = answer;
    return options;
}

// How many images the app has saved to the test's photo library.
inline std::size_t photosInLibrary(const AppHarness& app) {
    const auto library = app.folder() / "photo-library-dir";
    if (!std::filesystem::exists(library)) return 0;
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(library), {}));
}

}  // namespace harness
