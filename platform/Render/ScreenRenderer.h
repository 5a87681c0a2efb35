#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ImageIO/Bitmap.h"
#include "QuartzCore/CGGeometry.h"

class UIView;

namespace platform {

// A rectangle of device pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Pixels as Cairo keeps them: premultiplied ARGB, one 32-bit word a pixel in native byte order, rows `stride` bytes
// apart.
struct FramePixels {
    const std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// Draws a view tree, frame after frame, into pixels of its own: a view (usually a window) in its bounds at `scale`
// pixels a point, as the screen shows it at the clock's present (animations, videos and vector animations at their
// current frame). What costs to make (scaled images, shadow masks, decoders) is kept between frames, and a frame
// redraws only the areas where something changed since the frame before. Main thread only.
class ScreenRenderer {
public:
    explicit ScreenRenderer(CGFloat scale);
    ~ScreenRenderer();
    ScreenRenderer(const ScreenRenderer&) = delete;
    ScreenRenderer& operator=(const ScreenRenderer&) = delete;

    // Draws the view's tree; gives the pixel rectangles it redrew (empty when nothing changed). A new size of the
    // view redraws everything.
    std::vector<PixelRect> render(const UIView& view);
    // Forgets the last frame, so the next one is drawn whole.
    void invalidate();

    FramePixels pixels() const;
    Bitmap bitmap() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
