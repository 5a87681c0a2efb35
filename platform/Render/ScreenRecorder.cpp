/*
 * Turns rendered frames into numbered files, using the renderer's list of redrawn areas to decide
 * whether a new file is due.
 */
#include "Render/ScreenRecorder.h"

#include <cstdio>

#include "Render/Screenshot.h"

namespace platform {

ScreenRecorder::ScreenRecorder(std::filesystem::path folder, CGFloat scale)
    : folder_(std::move(folder)), renderer_(scale) {}

std::optional<Error> ScreenRecorder::capture(const UIView& view) {
    if (renderer_.render(view).empty()) return std::nullopt;
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) return Error(ScreenshotError{"Cannot make the folder " + folder_.string() + ": " + error.message()});
    char name[32];
    // The number rises before the write, so a failed write still uses one up.
    std::snprintf(name, sizeof name, "screen-%04d.png", ++written_);
    return writePNG(renderer_.bitmap(), folder_ / name);
}

}  // namespace platform
