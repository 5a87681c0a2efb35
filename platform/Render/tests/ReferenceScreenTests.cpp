// Whole screens compared with reference pictures kept in tests/references, with a tolerance for antialiasing.
// Regenerate them after an intended change of the drawing with
//   ORVELLE_UPDATE_REFERENCES=1 build/test/platform/Render/platform_render_tests --gtest_filter='ReferenceScreens*'
// and look at the new pictures before committing them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <numbers>

#include "BlurView/TintedBlurView.h"
#include "ImageIO/ImageCodec.h"
#include "ProgressHUD/HUDView.h"
#include "QuartzCore/CAGradientLayer.h"
#include "QuartzCore/CAShapeLayer.h"
#include "Render/Screenshot.h"
#include "TestSupport/ManualClockScope.h"
#include "UIKit/UIKit.h"

namespace platform {
namespace {

const std::filesystem::path references = ORVELLE_RENDER_TEST_REFERENCES;

// Compares the pixels with the reference picture: at most one pixel in a thousand may differ by more than 16 of 255
// in a channel. With ORVELLE_UPDATE_REFERENCES set, writes the reference instead.
void expectMatchesReference(const Bitmap& actual, const std::string& name) {
    const auto file = references / (name + ".png");
    if (std::getenv("ORVELLE_UPDATE_REFERENCES")) {
        ASSERT_FALSE(writePNG(actual, file));
        return;
    }
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), {}};
    const auto expected = ImageCodec::decode(data);
    ASSERT_TRUE(expected) << "no reference picture " << file;
    ASSERT_EQ(expected->width, actual.width);
    ASSERT_EQ(expected->height, actual.height);
    std::size_t differing = 0;
    for (std::size_t pixel = 0; pixel < actual.rgba.size(); pixel += 4) {
        for (std::size_t channel = 0; channel < 4; ++channel) {
            if (std::abs(int{actual.rgba[pixel + channel]} - int{expected->rgba[pixel + channel]}) > 16) {
                ++differing;
                break;
            }
        }
    }
    const std::size_t pixels = actual.rgba.size() / 4;
    if (differing * 1000 > pixels) {
        const auto written = std::filesystem::temp_directory_path() / (name + "-actual.png");
        writePNG(actual, written);
        ADD_FAILURE() << differing << " of " << pixels << " pixels differ from " << file << "; drawn: " << written;
    }
}

// A card with a shadow and labels, a gradient pill, a segmented ring, a switch, a progress bar, stripes under a tinted
// blur, and a dark HUD over it all.
std::shared_ptr<UIView> sampleScreen() {
    auto screen = UIView::make({0, 0, 200, 300});
    screen->setBackgroundColor(UIColor(0.95, 0.95, 0.97));
    auto card = UIView::make({20, 20, 160, 80});
    card->setBackgroundColor(UIColor::white());
    card->layer()->setCornerRadius(12);
    card->layer()->setShadowOpacity(0.4f);
    card->layer()->setShadowRadius(8);
    card->layer()->setShadowOffset({0, 4});
    screen->addSubview(card);
    auto title = UILabel::make({12, 10, 140, 30});
    title->setText("Hello, Orvelle: a title that is cut");
    title->setFont(UIFont::systemFont(17, UIFont::Weight::semibold));
    card->addSubview(title);
    auto caption = UILabel::make({12, 40, 140, 30});
    caption->setText("Centred and grey");
    caption->setTextAlignment(NSTextAlignment::center);
    caption->setTextColor(UIColor::gray());
    caption->setFont(UIFont::systemFont(13));
    card->addSubview(caption);
    auto gradient = CAGradientLayer::make();
    gradient->setFrame({20, 120, 160, 40});
    gradient->colors = {CGColor{0.86, 0.53, 0.94, 1}, CGColor{1, 0.88, 0, 1}};
    gradient->startPoint = {0, 0.5};
    gradient->endPoint = {1, 0.5};
    gradient->setCornerRadius(20);
    screen->layer()->addSublayer(gradient);
    auto ring = CAShapeLayer::make();
    ring->setFrame({20, 180, 60, 60});
    CGPath path;
    path.addArc({30, 30}, 25, -std::numbers::pi / 2, 3 * std::numbers::pi / 2, true);
    ring->path = path;
    ring->fillColor = std::nullopt;
    ring->strokeColor = CGColor{0.2, 0.4, 1, 1};
    ring->lineWidth = 6;
    ring->lineCap = kCALineCapRound;
    ring->strokeEnd = 0.7;
    screen->layer()->addSublayer(ring);
    auto toggle = std::make_shared<UISwitch>(CGRect{100, 190, 51, 31});
    toggle->setOn(true);
    screen->addSubview(toggle);
    auto progress = std::make_shared<UIProgressView>(CGRect{100, 230, 80, 4});
    progress->setProgress(0.6f);
    screen->addSubview(progress);
    for (int stripe = 0; stripe < 10; ++stripe) {
        auto view = UIView::make({stripe * 20.0, 250, 10, 50});
        view->setBackgroundColor(stripe % 2 ? UIColor::red() : UIColor::blue());
        screen->addSubview(view);
    }
    auto blur = std::make_shared<TintedBlurView>(CGRect{50, 260, 100, 30});
    blur->setBlurRadius(4);
    blur->setBlurTint(UIColor::white());
    blur->setBlurTintAlpha(0.3);
    blur->layer()->setCornerRadius(8);
    blur->setClipsToBounds(true);
    screen->addSubview(blur);
    auto hud = HUDView::make(HUDStyle::dark);
    hud->textLabel()->setText("Saving");
    hud->show(screen, false);
    hud->layoutIfNeeded();
    return screen;
}

TEST(ReferenceScreens, aSampleScreenOfEveryKindOfDrawing) {
    const test_support::ManualClockScope clock;
    expectMatchesReference(renderView(*sampleScreen(), 2), "sample-screen");
}

}  // namespace
}  // namespace platform
