/*
 * Takes one-off pictures: a temporary renderer draws the view whole, and the bitmap is encoded as
 * PNG and written out.
 */
#include "Render/Screenshot.h"

#include <fstream>

#include "ImageIO/ImageCodec.h"
#include "Render/ScreenRenderer.h"
#include "UIKit/UIScreen.h"

namespace platform {

Bitmap renderView(const UIView& view, std::optional<CGFloat> scale) {
    ScreenRenderer renderer(scale.value_or(UIScreen::main().scale()));
    renderer.render(view);
    return renderer.bitmap();
}

std::optional<Error> writeScreenshot(const UIView& view, const std::filesystem::path& file,
                                     std::optional<CGFloat> scale) {
    return writePNG(renderView(view, scale), file);
}

std::optional<Error> writePNG(const Bitmap& bitmap, const std::filesystem::path& file) {
    const auto data = ImageCodec::encodePNG(bitmap);
    if (data.empty()) return Error(ScreenshotError{"Nothing to write: the view has no pixels"});
    // An existing file is replaced. A failed open is not tested here, since it leaves the stream
    // in a failed state that the check below reports.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // Closing flushes the last bytes, so the check after it also catches a failure there.
    out.close();
    if (!out) return Error(ScreenshotError{"Cannot write the screenshot to " + file.string()});
    return std::nullopt;
}

}  // namespace platform
