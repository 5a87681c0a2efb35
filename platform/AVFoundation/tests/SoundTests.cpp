/*
 * Checks sound at three levels: decoding a file's track into samples, mixing the playing sounds
 * into one buffer, and the calls a player makes on the installed output. Decoding and mixing use
 * real media and compare lengths and peaks, not exact samples. The player tests install an output
 * that only writes down its calls and move a manual clock, so the positions they expect are exact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <span>
#include <thread>
#include <cmath>
#include <string>
#include <vector>

#include "AVFoundation/AVPlayer.h"
#include "AVFoundation/AudioMixer.h"
#include "Dispatch/MainRunLoop.h"
#include "TestSupport/ManualClockScope.h"

namespace {

std::string mediaPath(const std::string& name) { return std::string(ORVELLE_TEST_MEDIA) + "/" + name; }

// The size counts the values of both channels, so it is divided by the channels as well as by the
// rate: 96,000 values of stereo at 48 kHz are 1 second. The cast comes first to keep the division
// from truncating.
double seconds(const std::vector<float>& samples) {
    return static_cast<double>(samples.size()) / platform::AudioFormat::channels / platform::AudioFormat::sampleRate;
}

// Takes absolute values, so a negative swing counts as much as a positive one; an empty span gives
// 0, the same as silence.
float loudest(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// What the players asked of the audio output, in order.
class RecordingOutput final : public platform::AudioOutput {
public:
    void play(const void*, const URL& url, double position) override {
        // The position is rounded to whole tenths, so that a tiny floating-point error cannot
        // change the text: 1.5 becomes "15/10".
        calls.push_back("play " + std::filesystem::path(url.path()).filename().string() + " from " +
                        std::to_string(std::lround(position * 10)) + "/10");
    }
    void stop(const void*) override { calls.push_back("stop"); }

    std::vector<std::string> calls;
};

// Keeps an output installed for the length of a scope. The destructor takes it out again even when
// an ASSERT leaves the test early, so the next test does not inherit it.
class InstalledOutput {
public:
    explicit InstalledOutput(std::shared_ptr<platform::AudioOutput> output) {
        platform::AudioOutput::install(std::move(output));
    }
    ~InstalledOutput() { platform::AudioOutput::install(nullptr); }
};

void waitUntilDecoded(platform::AudioMixer& mixer) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!mixer.isDecoded()) {
        // Bounds the wait at 10 seconds. A failing ASSERT returns from this helper only, not from
        // the test that called it.
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the sound was not decoded";
        std::this_thread::yield();
    }
}

}  // namespace

TEST(AudioDecoding, decodesTheSoundFromTheGivenPositionToTheEndAsStereoAt48Kilohertz) {
    const auto whole = platform::detail::decodeAudioTrack(mediaPath("toneOnly.m4a"), 0);
    ASSERT_TRUE(whole);
    EXPECT_NEAR(seconds(*whole), 1.0, 0.05);
    EXPECT_GT(loudest(*whole), 0.05f);
    const auto rest = platform::detail::decodeAudioTrack(mediaPath("toneOnly.m4a"), 0.25);
    ASSERT_TRUE(rest);
    // Compared with the measured length instead of 1.0, which allows a much tighter tolerance:
    // 0.001 s is 48 frames at 48 kHz.
    EXPECT_NEAR(seconds(*rest), seconds(*whole) - 0.25, 0.001);
}

TEST(AudioDecoding, aFileWithoutSoundOrNoMediaAtAllHasNone) {
    for (const auto* name : {"twoSeconds.mp4", "notAVideo.mp4", "missing.mp4"}) {
        EXPECT_FALSE(platform::detail::decodeAudioTrack(mediaPath(name), 0)) << name;
    }
}

TEST(AudioMixer, mixesThePlayingSoundsAndFallsSilentWhenTheyStopOrEnd) {
    platform::AudioMixer mixer;
    // Only the addresses count: the mixer tells sounds apart by the pointer, so both may hold 0
    // but must be two objects.
    const int first = 0;
    const int second = 0;
    // 4,800 values are 2,400 stereo frames, or 0.05 s of sound.
    std::vector<float> out(4'800);
    mixer.render(out);
    EXPECT_EQ(loudest(out), 0) << "silence without sounds";

    mixer.play(&first, URL::fileURL(mediaPath("toneOnly.m4a")), 0);
    waitUntilDecoded(mixer);
    mixer.render(out);
    const float alone = loudest(out);
    EXPECT_GT(alone, 0.05f);
    // The same tone from another position. The peaks add up only when both are in step, so the 0.1
    // has to suit the tone's period.
    mixer.play(&second, URL::fileURL(mediaPath("toneOnly.m4a")), 0.1);
    waitUntilDecoded(mixer);
    mixer.render(out);
    EXPECT_GT(loudest(out), alone) << "two tones in step add up";

    mixer.stop(&first);
    mixer.stop(&second);
    mixer.render(out);
    EXPECT_EQ(loudest(out), 0);

    // About 0.1 s of the tone is left from here, so the one-second buffer runs past its end and
    // the render after it must be silent.
    mixer.play(&first, URL::fileURL(mediaPath("toneOnly.m4a")), 0.9);
    waitUntilDecoded(mixer);
    std::vector<float> oneSecond(platform::AudioFormat::sampleRate * platform::AudioFormat::channels);
    mixer.render(oneSecond);
    mixer.render(out);
    EXPECT_EQ(loudest(out), 0) << "the sound ended";
}

TEST(PlayerSound, anUnmutedPlayerSendsItsSoundWhilePlayingAtNormalSpeedAndSilencesItOtherwise) {
    test_support::ManualClockScope clock;
    const auto output = std::make_shared<RecordingOutput>();
    // Declared before the player, so the output is still installed whenever the player is
    // destroyed.
    InstalledOutput installed(output);
    auto player = std::make_shared<AVPlayer>(URL::fileURL(mediaPath("twoSecondsWithTone.mp4")));
    player->play();
    clock->advance(0.5);
    player->pause();
    // Seeking a paused player sends a stop as well, which is why two stops follow each other in
    // the expected calls.
    player->seek(CMTime::makeWithSeconds(1.5, 1000));
    player->play();
    player->setMuted(true);
    player->setMuted(false);
    // Any speed but the normal one silences the sound. The clock stands still from the seek to
    // here, so each restart is again from 15/10.
    player->setRate(2);
    player->setRate(1);
    // From 1.5 s, one more second passes the end of the two-second video, which brings a stop
    // without any call on the player.
    clock->advance(1);
    platform::MainRunLoop::drain();
    // Destroying the player sends the last stop; it has to happen before the calls are compared.
    player.reset();
    EXPECT_EQ(output->calls, (std::vector<std::string>{"play twoSecondsWithTone.mp4 from 0/10", "stop", "stop",
                                                       "play twoSecondsWithTone.mp4 from 15/10", "stop",
                                                       "play twoSecondsWithTone.mp4 from 15/10", "stop",
                                                       "play twoSecondsWithTone.mp4 from 15/10", "stop", "stop"}));
}

TEST(PlayerSound, aMutedPlayerOrOneWithoutOutputIsSilent) {
    test_support::ManualClockScope clock;
    auto unheard = std::make_shared<AVPlayer>(URL::fileURL(mediaPath("twoSecondsWithTone.mp4")));
    unheard->play();  // no output installed: nothing to call
    const auto output = std::make_shared<RecordingOutput>();
    InstalledOutput installed(output);
    auto player = std::make_shared<AVPlayer>(URL::fileURL(mediaPath("twoSecondsWithTone.mp4")));
    player->setMuted(true);
    player->play();
    // Muting and playing each send a stop, and no play is sent. The first player is still alive
    // but adds nothing, as nothing changes it once the output is installed.
    EXPECT_EQ(output->calls, (std::vector<std::string>{"stop", "stop"}));
}
