// Dragging the before/after comparer's handle across a pair of 12 MP photos on the result screen at scale 3: each
// move updates the handle, the line and the clip of the upper photo, and draws the frame. Measured against the floor
// of any frame of that screen: one Cairo paint of a screen-size image onto the screen's pixels. The handle follows a
// finger at 120 frames a second when a move costs at most 3 floors.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "BenchSupport.h"
#include "Common/Views/SlidableImage/SlidableImage.h"
#include "Render/ScreenRenderer.h"
#include "UIKit/UIKit.h"

namespace {

constexpr CGFloat scale = 3;
constexpr CGSize screenSize{390, 844};
// The result screen's picture area.
constexpr CGRect pictureArea{16, 111, 358, 589};
constexpr int photoWidth = 4032;
constexpr int photoHeight = 3024;
constexpr int moves = 60;
constexpr int runs = 31;

// A 12 MP photo-like image: smooth colour fields with fine grain, different for each seed.
std::shared_ptr<UIImage> photo(int seed) {
    platform::Bitmap bitmap{photoWidth, photoHeight,
                            std::vector<std::uint8_t>(static_cast<std::size_t>(photoWidth) * photoHeight * 4)};
    std::uint32_t grain = 2166136261u * static_cast<std::uint32_t>(seed + 1);
    for (int y = 0; y < photoHeight; ++y) {
        for (int x = 0; x < photoWidth; ++x) {
            grain = grain * 1664525u + 1013904223u;
            const double u = static_cast<double>(x) / photoWidth, v = static_cast<double>(y) / photoHeight;
            const auto channel = [&](double phase) {
                const double value = 0.5 + 0.4 * std::sin(6 * u + phase + seed) * std::cos(5 * v - phase);
                return static_cast<std::uint8_t>(std::clamp(value * 255 + (grain >> 28) - 8, 0.0, 255.0));
            };
            std::uint8_t* pixel = &bitmap.rgba[(static_cast<std::size_t>(y) * photoWidth + x) * 4];
            pixel[0] = channel(0), pixel[1] = channel(2), pixel[2] = channel(4), pixel[3] = 255;
        }
    }
    return UIImage::make(std::move(bitmap));
}

// The handle image's stand-in: a 50-point disc, as the result screen's handle shows.
std::shared_ptr<UIImage> handleImage() {
    constexpr int side = 150;
    platform::Bitmap bitmap{side, side, std::vector<std::uint8_t>(side * side * 4, 0)};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (std::hypot(x - side / 2.0, y - side / 2.0) > side / 2.0) continue;
            std::uint8_t* pixel = &bitmap.rgba[(static_cast<std::size_t>(y) * side + x) * 4];
            pixel[0] = pixel[1] = pixel[2] = pixel[3] = 255;
        }
    }
    return UIImage::make(std::move(bitmap), 3);
}

}  // namespace

int main() {
    const int pixelWidth = static_cast<int>(screenSize.width * scale);
    const int pixelHeight = static_cast<int>(screenSize.height * scale);

    // The floor: one screen-size image painted over the screen's pixels.
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight);
    {
        cairo_t* painter = cairo_create(image);
        cairo_set_source_rgba(painter, 0.3, 0.5, 0.7, 0.9);
        cairo_paint(painter);
        cairo_destroy(painter);
    }
    cairo_t* cairo = cairo_create(target);
    const auto floor = bench::medianTime(runs, [&] {
        cairo_set_source_surface(cairo, image, 0, 0);
        cairo_paint(cairo);
        cairo_surface_flush(target);
    });
    cairo_destroy(cairo);
    cairo_surface_destroy(image);
    cairo_surface_destroy(target);

    // The result screen: a dark background, the picture area with the comparer filling it.
    const auto root = UIView::make({0, 0, screenSize.width, screenSize.height});
    root->setBackgroundColor(UIColor(0.05, 0.05, 0.05));
    const auto area = UIView::make(pictureArea);
    area->layer()->setCornerRadius(20);
    area->setClipsToBounds(true);
    root->addSubview(area);
    const auto comparer = SlidableImage::make(area->bounds(), photo(1), photo(2), handleImage());
    area->addSubview(comparer);

    platform::ScreenRenderer renderer(scale);
    const auto first = bench::timeOnce([&] { renderer.render(*root); });
    // A drag from one edge to the other and back, one move a frame.
    const CGFloat width = pictureArea.size.width;
    int step = 0;
    const auto nextPosition = [&] {
        const int phase = step++ % (2 * moves);
        const int along = phase < moves ? phase : 2 * moves - phase;
        return width * along / moves;
    };
    const auto layoutOnly = bench::medianTime(runs * 4, [&] { comparer->moveSlider(nextPosition()); });
    renderer.render(*root);
    const auto perMove = bench::medianTime(runs * 4, [&] {
        comparer->moveSlider(nextPosition());
        if (renderer.render(*root).empty()) std::fprintf(stderr, "the move was not redrawn\n");
    });

    bench::report("Dragging the comparer's handle across two 12 MP photos on the result screen at scale 3",
                  "one move: handle, line and clip updated and the frame drawn", perMove,
                  "one Cairo paint of a 1170 x 2532 image", floor, "time ratio, move / floor", perMove / floor,
                  "at most 3");
    std::printf("  the handle, line and clip alone: %.1f us a move\n", layoutOnly.count() * 1000);
    std::printf("  the first frame, with both photos scaled for the first time: %.1f ms\n", first.count());
    return 0;
}
