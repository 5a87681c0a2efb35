#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Core/Error.h"
#include "ImageIO/Bitmap.h"
#include "QuartzCore/CGGeometry.h"

class UIView;

namespace platform {

struct ScreenshotError {
    std::string message;
    std::string description() const { return message; }
};

// The view and everything in it as the screen shows it at the clock's present, in the view's bounds (its own
// position and transform left out), `scale` pixels a point (the screen's scale when none).
Bitmap renderView(const UIView& view, std::optional<CGFloat> scale = std::nullopt);
// Writes renderView's pixels to a PNG file; the error says why the file could not be written.
std::optional<Error> writeScreenshot(const UIView& view, const std::filesystem::path& file,
                                     std::optional<CGFloat> scale = std::nullopt);
std::optional<Error> writePNG(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace platform
