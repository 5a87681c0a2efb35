// Dragging the before/after comparer's handle across a pair of 12 MP photos on the result screen at scale 3: each
// move updates the handle, the line and the clip of the upper photo, and draws the frame. Measured against the floor
// of any frame of that screen: one Cairo paint of a screen-size image onto the screen's pixels. The handle follows a
// finger at 120 frames a second when a move costs at most 3 floors.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "ScreenDrawing.h"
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

    const auto floor = bench::screenPaintFloor(pixelWidth, pixelHeight, runs);

    // The result screen: a dark background, the picture area with the comparer filling it.
    const auto root = UIView::make({0, 0, screenSize.width, screenSize.height});
    root->setBackgroundColor(UIColor(0.05, 0.05, 0.05));
    const auto area = UIView::make(pictureArea);
    area->layer()->setCornerRadius(20);
    area->setClipsToBounds(true);
    root->addSubview(area);
    const auto comparer = SlidableImage::make(area->bounds(), bench::photoLikeImage(photoWidth, photoHeight, 1),
                                                bench::photoLikeImage(photoWidth, photoHeight, 2), handleImage());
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
