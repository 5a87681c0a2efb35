/*
 * Opens the desktop audio under SDL driver names set through the environment, so no sound hardware
 * is needed. The mixer must be the players' output just as long as the device is open, and a
 * failed open must leave no output behind.
 */
#include <gtest/gtest.h>

#include "AVFoundation/AudioMixer.h"
#include "TestSupport/EnvironmentScope.h"
#include "Window/DesktopAudio.h"

namespace platform {
namespace {

TEST(DesktopAudio, whileOpenItsMixerIsThePlayersOutput) {
    test_support::EnvironmentScope driver{"SDL_AUDIODRIVER", "dummy"};
    auto opened = DesktopAudio::open();
    // The message after << is evaluated only on failure, when the variant does hold an Error.
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<DesktopAudio>>(opened))
        << std::get<Error>(opened).description();
    EXPECT_TRUE(std::dynamic_pointer_cast<AudioMixer>(AudioOutput::current()));
    std::get<std::unique_ptr<DesktopAudio>>(opened).reset();
    EXPECT_FALSE(AudioOutput::current());
}

TEST(DesktopAudio, withoutADeviceThePlayersStaySilent) {
    test_support::EnvironmentScope driver{"SDL_AUDIODRIVER", "no-such-driver"};
    const auto opened = DesktopAudio::open();
    ASSERT_TRUE(std::holds_alternative<Error>(opened));
    EXPECT_NE(std::get<Error>(opened).description().find("No sound"), std::string::npos);
    EXPECT_FALSE(AudioOutput::current());
}

}  // namespace
}  // namespace platform
