/*
 * Checks that the image, font and storyboard accessors of R deliver what the bundle holds, under
 * the expected names. Images and fonts are walked through as tables of accessor and name; the
 * storyboard tests build the launch screen and validate it, once with its image in place and once
 * with an empty resources folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Resources/R.h"
#include "TestSupport/ScratchFolder.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIScreen.h"

TEST(RImages, everyImageTheScreensNameLoadsUnderItsAssetName) {
    using Accessor = std::shared_ptr<UIImage> (*)();
    // Each pair ties an accessor to the asset name it must load, compared with its letter case:
    // R::image::buttons expects "Buttons" with a capital. A new accessor needs a line here, or
    // this test does not cover it.
    const std::pair<Accessor, const char*> images[] = {
        {R::image::avatarsSelected, "avatarsSelected"},
        {R::image::avatarsNotSelected, "avatarsNotSelected"},
        {R::image::searchSelected, "searchSelected"},
        {R::image::searchNotSelected, "searchNotSelected"},
        {R::image::wallpapersSelected, "wallpapersSelected"},
        {R::image::wallpapersNotSelected, "wallpapersNotSelected"},
        {R::image::enhanceSelected, "enhanceSelected"},
        {R::image::enhanceNotSelected, "enhanceNotSelected"},
        {R::image::tabBarSelected, "tabBarSelected"},
        {R::image::goodMark, "goodMark"},
        {R::image::badMark, "badMark"},
        {R::image::firstGood, "firstGood"},
        {R::image::firstBad, "firstBad"},
        {R::image::secondGood, "secondGood"},
        {R::image::secondBad, "secondBad"},
        {R::image::lastGood, "lastGood"},
        {R::image::lastBad, "lastBad"},
        {R::image::settingsSelectedMark, "settingsSelectedMark"},
        {R::image::settingsUnselectedMark, "settingsUnselectedMark"},
        {R::image::settingsSelectedStyles, "settingsSelectedStyles"},
        {R::image::settingsUnselectedStyles, "settingsUnselectedStyles"},
        {R::image::firstPeriod, "firstPeriod"},
        {R::image::secondPeriod, "secondPeriod"},
        {R::image::thirdPeriod, "thirdPeriod"},
        {R::image::lastPeriod, "lastPeriod"},
        {R::image::enhanceSlider, "enhanceSlider"},
        {R::image::buttons, "Buttons"},
        {R::image::launchScreen, "launchScreen"},
        {R::image::onboardBackground, "onboardBackground"},
        {R::image::onboardPortrait, "onboardPortrait"},
        {R::image::onboardPortraits, "onboardPortraits"},
    };
    for (const auto& [accessor, name] : images) {
        const auto image = accessor();
        // A failed assertion ends the test here, before the null image is dereferenced below; the
        // streamed name tells which image was missing.
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->name(), name);
        EXPECT_EQ(image->scale(), 3);
    }
    // The size is in points: at scale 3 this is 240 by 180 pixels.
    EXPECT_EQ(R::image::tabBarSelected()->size(), (CGSize{80, 60}));
}

TEST(RFonts, everyBundleFontIsAvailableByTheNameTheScreensUse) {
    using Accessor = std::optional<UIFont> (*)(CGFloat);
    const std::pair<Accessor, std::string> fonts[] = {
        {R::font::golosTextRegular, "GolosText-Regular"},   {R::font::golosTextMedium, "GolosText-Medium"},
        {R::font::golosTextDemiBold, "GolosText-DemiBold"}, {R::font::golosTextSemiBold, "GolosText-SemiBold"},
        {R::font::golosTextBold, "GolosText-Bold"},         {R::font::robotoMonoRegular, "RobotoMono-Regular"},
        {R::font::robotoMonoMedium, "RobotoMono-Medium"},   {R::font::syncopateBold, "Syncopate-Bold"},
    };
    for (const auto& [accessor, name] : fonts) {
        const auto font = accessor(16);
        ASSERT_TRUE(font) << name;
        EXPECT_EQ(font->fontName(), name);
        EXPECT_EQ(font->pointSize(), 16);
    }
    // A label must hand back the font it was given, so the accessor's optional result is passed in
    // and compared as a whole.
    const auto label = UILabel::make();
    label->setFont(R::font::golosTextDemiBold(16));
    EXPECT_EQ(label->font(), R::font::golosTextDemiBold(16));
}

TEST(RStoryboards, theLaunchScreensInitialControllerShowsTheLaunchImageOverTheScreen) {
    const auto& storyboard = R::storyboard::launchScreen();
    EXPECT_EQ(R::storyboard::LaunchScreen::name, "Launch Screen");
    EXPECT_EQ(&storyboard.bundle(), &R::resourceBundle());
    const auto controller = storyboard.instantiateInitialViewController();
    ASSERT_TRUE(controller);
    // A second call must build a new controller, not return the first.
    EXPECT_NE(controller, storyboard.instantiateInitialViewController());
    const auto& view = controller->view();
    EXPECT_EQ(view->frame(), UIScreen::main().bounds());
    // The count is asserted first, so front() is not called on an empty list.
    ASSERT_EQ(view->subviews().size(), 1u);
    const auto imageView = std::dynamic_pointer_cast<UIImageView>(view->subviews().front());
    ASSERT_TRUE(imageView);
    ASSERT_TRUE(imageView->image());
    EXPECT_EQ(imageView->image()->name(), "launchScreen");
    EXPECT_EQ(imageView->frame(), view->bounds());
    // An empty result means that the validation found nothing missing.
    EXPECT_EQ(storyboard.validate(), std::nullopt);
}

TEST(RStoryboards, theValidationNamesTheImageAndTheStoryboardWhenTheImageIsMissing) {
    // The folder created below is left empty, so the launch image cannot be loaded from it and
    // validate() must return an error that names it.
    const test_support::ScratchFolder emptyBundle{{"resources-dir"}};
    std::filesystem::create_directories(emptyBundle / "resources-dir");
    const auto error = R::storyboard::launchScreen().validate();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->description(),
              "Image named 'launchScreen' is used in storyboard 'Launch Screen', but couldn't be loaded.");
}
