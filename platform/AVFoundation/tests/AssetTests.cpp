/*
 * Checks how an item settles when it is made from a real file, a folder or a remote address, and
 * how CMTime compares and converts. The clips come from the folder named by ORVELLE_TEST_MEDIA, so
 * the file cases run through the real demuxer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AVFoundation/AVError.h"
#include "AVFoundation/AVPlayerItem.h"

namespace {

URL media(const std::string& name) { return URL::fileURL(std::string(ORVELLE_TEST_MEDIA) + "/" + name); }

TEST(AVPlayerItem, aVideoFileIsReadyWithTheLengthTheDemuxerReads) {
    const auto item = std::make_shared<AVPlayerItem>(media("twoSeconds.mp4"));
    EXPECT_EQ(item->status(), AVPlayerItemStatus::readyToPlay);
    EXPECT_FALSE(item->error());
    EXPECT_TRUE(item->asset()->isPlayable());
    ASSERT_TRUE(item->duration().isValid());
    // The container's length need not be exactly two seconds, hence the tolerance.
    EXPECT_NEAR(item->duration().seconds(), 2.0, 0.05);
}

struct UnplayableCase {
    const char* what;
    URL url;
    AVErrorCode code;
};

TEST(AVPlayerItem, anUnplayableResourceGivesAFailedItemWithTheReason) {
    // Each row stops at a different point or for a different reason. The folder exists but is not
    // a regular file, so it shares the missing file's code, while the sound file opens well and
    // fails only for want of a video stream.
    const UnplayableCase cases[] = {
        {"missing file", media("noSuchVideo.mp4"), AVErrorCode::fileNotFound},
        {"folder", URL::fileURL(ORVELLE_TEST_MEDIA), AVErrorCode::fileNotFound},
        {"text named .mp4", media("notAVideo.mp4"), AVErrorCode::fileFormatNotRecognized},
        {"sound without picture", media("toneOnly.m4a"), AVErrorCode::noPlayableVideo},
        {"remote address", *URL::fromString("https://example.com/video.mp4"), AVErrorCode::unsupportedURL},
    };
    for (const auto& unplayable : cases) {
        SCOPED_TRACE(unplayable.what);
        const auto item = std::make_shared<AVPlayerItem>(unplayable.url);
        EXPECT_EQ(item->status(), AVPlayerItemStatus::failed);
        EXPECT_FALSE(item->duration().isValid());
        ASSERT_TRUE(item->error());
        const auto* error = item->error()->as<AVError>();
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->code, unplayable.code) << error->message;
        EXPECT_FALSE(error->message.empty());
    }
}

TEST(CMTime, timesCompareByInstantAcrossTimescales) {
    // Both have one whole second; the remainders 1 of 2 and 500 of 1000 match because 1 * 1000 =
    // 500 * 2.
    EXPECT_EQ((CMTime{3, 2}), (CMTime{1500, 1000}));
    // Here 1 * 1000 differs from 499 * 2 = 998.
    EXPECT_NE((CMTime{3, 2}), (CMTime{1499, 1000}));
    EXPECT_EQ(CMTime::makeWithSeconds(0.25, 600), (CMTime{150, 600}));
    EXPECT_EQ(CMTime::zero(), (CMTime{0, 90000}));
    // Both have value 0, but only one is valid, which is enough to make them unequal.
    EXPECT_NE(CMTime::invalid(), CMTime::zero());
    EXPECT_TRUE(std::isnan(CMTime::invalid().seconds()));
}

}  // namespace
