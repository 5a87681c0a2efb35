// One frame of a busy screen at scale 3 (a grid of 30 photo tiles with shadows and rounded corners, captions, and a
// blurred bar over the top row), drawn whole and redrawn after one tile changed, against the floor of any frame of
// that size: one Cairo paint of a full-screen image onto the screen's pixels.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "BlurView/TintedBlurView.h"
#include "Render/ScreenRenderer.h"
#include "UIKit/UIKit.h"

namespace {

constexpr CGFloat scale = 3;
constexpr CGSize screenSize{390, 844};
constexpr int columns = 5;
constexpr int rows = 6;
constexpr int runs = 31;

// A photo-like image: smooth colour fields with fine grain, different for each seed.
std::shared_ptr<UIImage> photo(int seed) {
    constexpr int side = 600;
    platform::Bitmap bitmap{side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4)};
    std::uint32_t grain = 2166136261u * static_cast<std::uint32_t>(seed + 1);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            grain = grain * 1664525u + 1013904223u;
            const double u = static_cast<double>(x) / side, v = static_cast<double>(y) / side;
            const auto channel = [&](double phase) {
                const double value = 0.5 + 0.4 * std::sin(6 * u + phase + seed) * std::cos(5 * v - phase);
                return static_cast<std::uint8_t>(std::clamp(value * 255 + (grain >> 28) - 8, 0.0, 255.0));
            };
            std::uint8_t* pixel = &bitmap.rgba[(static_cast<std::size_t>(y) * side + x) * 4];
            pixel[0] = channel(0), pixel[1] = channel(2), pixel[2] = channel(4), pixel[3] = 255;
        }
    }
    return UIImage::make(std::move(bitmap));
}

struct Screen {
    std::shared_ptr<UIView> root = UIView::make({0, 0, screenSize.width, screenSize.height});
    std::vector<std::shared_ptr<UIImageView>> images;
};

Screen busyScreen(const std::vector<std::shared_ptr<UIImage>>& photos) {
    Screen screen;
    screen.root->setBackgroundColor(UIColor(0.96, 0.96, 0.97));
    constexpr CGFloat spacing = 10, top = 60;
    const CGFloat width = (screenSize.width - spacing * (columns + 1)) / columns;
    const CGFloat height = (screenSize.height - top - spacing * (rows + 1)) / rows;
    for (int index = 0; index < columns * rows; ++index) {
        const auto tile = UIView::make({spacing + (index % columns) * (width + spacing),
                                        top + spacing + (index / columns) * (height + spacing), width, height});
        tile->setBackgroundColor(UIColor::white());
        tile->layer()->setCornerRadius(12);
        tile->layer()->setShadowOpacity(0.3f);
        tile->layer()->setShadowRadius(8);
        tile->layer()->setShadowOffset({0, 4});
        const auto image = UIImageView::make({0, 0, width, width});
        image->setImage(photos[static_cast<std::size_t>(index)]);
        image->setContentMode(UIViewContentMode::scaleAspectFill);
        image->setClipsToBounds(true);
        image->layer()->setCornerRadius(12);
        tile->addSubview(image);
        const auto caption = UILabel::make({6, width + 4, width - 12, height - width - 8});
        std::string text = "Portrait ";
        text += std::to_string(index + 1);
        caption->setText(text);
        caption->setFont(UIFont::systemFont(12, UIFont::Weight::medium));
        tile->addSubview(caption);
        screen.root->addSubview(tile);
        screen.images.push_back(image);
    }
    const auto bar = std::make_shared<TintedBlurView>(CGRect{0, 0, screenSize.width, 120});
    bar->setBlurRadius(10);
    bar->setBlurTint(UIColor::white());
    bar->setBlurTintAlpha(0.6);
    const auto title = UILabel::make({16, 70, 300, 34});
    title->setText("Avatars");
    title->setFont(UIFont::systemFont(28, UIFont::Weight::bold));
    bar->addSubview(title);
    screen.root->addSubview(bar);
    return screen;
}

}  // namespace

int main() {
    const int pixelWidth = static_cast<int>(screenSize.width * scale);
    const int pixelHeight = static_cast<int>(screenSize.height * scale);

    // The floor: one full-screen image painted over the screen's pixels.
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

    std::vector<std::shared_ptr<UIImage>> photos;
    for (int index = 0; index < columns * rows + 1; ++index) photos.push_back(photo(index));
    const Screen screen = busyScreen(photos);
    platform::ScreenRenderer renderer(scale);
    const auto cold = bench::timeOnce([&] { renderer.render(*screen.root); });
    const auto whole = bench::medianTime(runs, [&] {
        renderer.invalidate();
        renderer.render(*screen.root);
    });
    // A tile in the middle of the grid shows another photo, then its own again: both are drawn once before timing.
    const auto& changing = screen.images[17];
    int turn = 0;
    const auto changed = bench::medianTime(runs, [&] {
        changing->setImage(photos[++turn % 2 == 1 ? photos.size() - 1 : 17]);
        if (renderer.render(*screen.root).empty()) std::fprintf(stderr, "the changed tile was not redrawn\n");
    });

    bench::report("A busy screen at scale 3 (30 photo tiles with shadows, rounded corners and captions, a blur bar)",
                  "ScreenRenderer, the whole frame", whole, "one Cairo paint of a 1170 x 2532 image", floor,
                  "time ratio, whole frame / floor", whole / floor, "at most 4");
    bench::report("The same screen after one tile's photo changed", "ScreenRenderer, the changed areas", changed,
                  "one Cairo paint of a 1170 x 2532 image", floor, "time ratio, changed frame / floor",
                  changed / floor, "at most 0.5");
    std::printf("  the first frame, with every photo scaled and every shadow blurred for the first time: %.1f ms\n",
                cold.count());
    return 0;
}
