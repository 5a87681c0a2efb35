// The animated onboarding's vector animation, as the bundle ships it, plays in rlottie for the intended length and
// ends with the continue button drawn where the screen's transparent button lies over it.
#include <rlottie.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string animationPath = std::string(ORVELLE_RESOURCE_BUNDLE) + "/Animations/animatedBenefits.json";
constexpr std::size_t width = 375;
constexpr std::size_t height = 812;

std::unique_ptr<rlottie::Animation> load() {
  return rlottie::Animation::loadFromFile(animationPath, false);
}

// Colour of one point of a frame as 0xRRGGBB (the frames are opaque, so premultiplying changes nothing).
std::uint32_t colourAt(rlottie::Animation& animation, std::size_t frame, std::size_t x, std::size_t y) {
  std::vector<std::uint32_t> pixels(width * height);
  animation.renderSync(frame, rlottie::Surface(pixels.data(), width, height, width * sizeof(std::uint32_t)));
  return pixels[y * width + x] & 0xFFFFFFu;
}

TEST(AnimatedBenefitsAnimation, RunsFourSecondsAtSixtyFramesOnAPhoneSizedCanvas) {
  auto animation = load();
  ASSERT_NE(animation, nullptr) << animationPath;
  EXPECT_EQ(animation->totalFrame(), 240u);
  EXPECT_DOUBLE_EQ(animation->frameRate(), 60.0);
  // rlottie's duration is the time at which the last frame shows (in single precision): 239 frame times after the
  // first, so the play takes the intended 4 seconds.
  EXPECT_NEAR(animation->duration(), 239.0 / 60.0, 1e-5);
  std::size_t canvasWidth = 0;
  std::size_t canvasHeight = 0;
  animation->size(canvasWidth, canvasHeight);
  EXPECT_EQ(canvasWidth, width);
  EXPECT_EQ(canvasHeight, height);
}

TEST(AnimatedBenefitsAnimation, ContinueButtonIsDrawnOnlyOnceThePlayEnds) {
  auto animation = load();
  ASSERT_NE(animation, nullptr) << animationPath;
  constexpr std::uint32_t yellow = 0xFFE100;
  // A point inside the button's pill (centre 187.5, 744; 315 x 56), left of its title.
  constexpr std::size_t x = 60;
  constexpr std::size_t y = 744;
  EXPECT_NE(colourAt(*animation, 0, x, y), yellow);
  EXPECT_NE(colourAt(*animation, 120, x, y), yellow);
  EXPECT_EQ(colourAt(*animation, animation->totalFrame() - 1, x, y), yellow);
}

}  // namespace
