/*
 * Checks how texts, the app's locale and videos are looked up in the bundle, and what comes back
 * when nothing matches.
 */
#include <gtest/gtest.h>

#include "Resources/R.h"
#include "TestSupport/EnvironmentScope.h"

TEST(R, looksTextsUpInTheBundleAndShowsTheKeyWhenMissing) {
    EXPECT_EQ(R::string("tab.bar.avatars.title"), "Avatars");
    EXPECT_EQ(R::string("no.such.key"), "no.such.key");
    EXPECT_EQ(R::format("pack.status.normal.title", 4), "Avatar Pack 4");
}

TEST(R, aLanguageWithoutLocalisationGetsTheDevelopmentOneAndItsLocale) {
    // Both variables ask for French, so getting "en" and the English title shows the fallback.
    const test_support::EnvironmentScope language("LANGUAGE", "fr"), lang("LANG", "fr_FR.UTF-8");
    EXPECT_EQ(R::appLocale().identifier(), "en");
    EXPECT_EQ(R::string("tab.bar.enhance.title"), "Enhance");
}

TEST(R, videosAreFoundOnlyUnderTheirExactExtension) {
    EXPECT_TRUE(R::file::welcomeVideoMp4());
    EXPECT_TRUE(R::file::stSecondVideoMP4());
    EXPECT_TRUE(R::file::maSecondVideoMP4());
    EXPECT_TRUE(R::file::elSecondVideoMP4());
    // The extension is given in the wrong letter case, so a look-up that ignored case would fail
    // here.
    EXPECT_FALSE(R::resourceBundle().urlForResource("Videos/welcomeVideo", "MP4"));
    EXPECT_FALSE(R::resourceBundle().urlForResource("Videos/stSecondVideo", "mp4"));
    EXPECT_EQ(&R::resourceBundle(), &R::resourceBundle());
}
