// One frame of a busy screen at scale 3 (a grid of 30 photo tiles with shadows and rounded corners, captions, and a
// blurred bar over the top row), drawn whole and redrawn after one tile changed, against the floor of any frame of
// that size: one Cairo paint of a full-screen image onto the screen's pixels.
#include <cstdio>
#include <string>
#include <vector>

#include "ScreenDrawing.h"
#include "BlurView/TintedBlurView.h"
#include "Render/ScreenRenderer.h"
#include "UIKit/UIKit.h"

namespace {

constexpr CGFloat scale = 3;
// In points: at scale 3 this is 1170 x 2532 pixels, a size also written out in the report texts in
// main.
constexpr CGSize screenSize{390, 844};
constexpr int columns = 5;
constexpr int rows = 6;
constexpr int runs = 31;

// The root view with its image views in grid order, row by row, so that main can change one tile's
// photo by index.
struct Screen {
    std::shared_ptr<UIView> root = UIView::make({0, 0, screenSize.width, screenSize.height});
    std::vector<std::shared_ptr<UIImageView>> images;
};

// Needs at least one photo per tile, 30 in all; extra ones are ignored.
Screen busyScreen(const std::vector<std::shared_ptr<UIImage>>& photos) {
    Screen screen;
    screen.root->setBackgroundColor(UIColor(0.96, 0.96, 0.97));
    constexpr CGFloat spacing = 10, top = 60;
    // There is one more gap than there are tiles each way: (390 - 60) / 5 = 66 points wide and,
    // below, (844 - 60 - 70) / 6 = 119 high.
    const CGFloat width = (screenSize.width - spacing * (columns + 1)) / columns;
    const CGFloat height = (screenSize.height - top - spacing * (rows + 1)) / rows;
    for (int index = 0; index < columns * rows; ++index) {
        // The remainder is the column and the quotient the row: index 17 is column 2, row 3, at x
        // = 10 + 2 * 76 = 162 and y = 70 + 3 * 129 = 457.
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
        // Only the image clips. Clipping the tile itself would cut off the shadow, which lies
        // outside its bounds, so the corner radius is set on both.
        image->setClipsToBounds(true);
        image->layer()->setCornerRadius(12);
        tile->addSubview(image);
        // The caption takes what the square image leaves: it starts at y = 70 and is 119 - 66 - 8
        // = 45 points high.
        const auto caption = UILabel::make({6, width + 4, width - 12, height - width - 8});
        std::string text = "Portrait ";
        text += std::to_string(index + 1);
        caption->setText(text);
        caption->setFont(UIFont::systemFont(12, UIFont::Weight::medium));
        tile->addSubview(caption);
        screen.root->addSubview(tile);
        screen.images.push_back(image);
    }
    // Added after the tiles so that it lies over them. The first row starts at y = 70, so the bar
    // covers its upper 50 points.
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

    const auto floor = bench::screenPaintFloor(pixelWidth, pixelHeight, runs);

    std::vector<std::shared_ptr<UIImage>> photos;
    // One photo more than there are tiles; the last is the spare that the changed tile switches
    // to.
    for (int index = 0; index < columns * rows + 1; ++index) photos.push_back(bench::photoLikeImage(600, 600, index));
    const Screen screen = busyScreen(photos);
    platform::ScreenRenderer renderer(scale);
    // Has to be the renderer's first frame, since later ones can reuse scaled photos and blurred
    // shadows.
    const auto cold = bench::timeOnce([&] { renderer.render(*screen.root); });
    const auto whole = bench::medianTime(runs, [&] {
        // Asks for a whole frame each time; the view tree does not change between these runs.
        renderer.invalidate();
        renderer.render(*screen.root);
    });
    // A tile in the middle of the grid shows another photo, then its own again: both are drawn once before timing.
    const auto& changing = screen.images[17];
    int turn = 0;
    const auto changed = bench::medianTime(runs, [&] {
        // Odd turns show the spare photo and even turns photo 17, so every run brings a real
        // change. The tile spans y = 457 to 576, well below the blurred bar.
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
