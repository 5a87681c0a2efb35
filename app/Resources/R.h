#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Core/Error.h"
#include "Foundation/Bundle.h"
#include "Foundation/Locale.h"
#include "Foundation/StringFormat.h"
#include "Foundation/URL.h"
#include "UIKit/UIFont.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIViewController.h"

// The one place that names the app's resources: the bundle they live in, the locale formatted texts use, the
// localised texts, and one accessor per storyboard, video, image and font.
namespace R {

Bundle& resourceBundle();

// The locale of the bundle's best localisation for the user's languages, fixed on first use; formatted texts follow
// the app's localisation rather than the device region.
const Locale& appLocale();

// The text of `key` in the bundle's localisation table; the key itself when it is missing.
std::string string(std::string_view key);

// The text of `key` used as a format, filled with `arguments` under appLocale().
template <class... Arguments>
std::string format(std::string_view key, const Arguments&... arguments) {
    return String::format(appLocale(), string(key), arguments...);
}

namespace storyboard {
// The storyboard "Launch Screen": its initial controller shows the image "launchScreen" over the whole screen.
class LaunchScreen {
public:
    static constexpr std::string_view name = "Launch Screen";

    Bundle& bundle() const { return resourceBundle(); }
    std::shared_ptr<UIViewController> instantiateInitialViewController() const;
    // An error naming the image and the storyboard when the image the storyboard shows cannot be loaded.
    std::optional<platform::Error> validate() const;
};

const LaunchScreen& launchScreen();
}  // namespace storyboard

// The videos, under their exact names and extensions; none when missing.
namespace file {
std::optional<URL> welcomeVideoMp4();
std::optional<URL> stSecondVideoMP4();
std::optional<URL> maSecondVideoMP4();
std::optional<URL> elSecondVideoMP4();
}  // namespace file

// The images of the bundle by asset name; none when missing.
namespace image {
std::shared_ptr<UIImage> avatarsSelected();
std::shared_ptr<UIImage> avatarsNotSelected();
std::shared_ptr<UIImage> searchSelected();
std::shared_ptr<UIImage> searchNotSelected();
std::shared_ptr<UIImage> wallpapersSelected();
std::shared_ptr<UIImage> wallpapersNotSelected();
std::shared_ptr<UIImage> enhanceSelected();
std::shared_ptr<UIImage> enhanceNotSelected();
std::shared_ptr<UIImage> tabBarSelected();
std::shared_ptr<UIImage> goodMark();
std::shared_ptr<UIImage> badMark();
std::shared_ptr<UIImage> firstGood();
std::shared_ptr<UIImage> firstBad();
std::shared_ptr<UIImage> secondGood();
std::shared_ptr<UIImage> secondBad();
std::shared_ptr<UIImage> lastGood();
std::shared_ptr<UIImage> lastBad();
std::shared_ptr<UIImage> settingsSelectedMark();
std::shared_ptr<UIImage> settingsUnselectedMark();
std::shared_ptr<UIImage> settingsSelectedStyles();
std::shared_ptr<UIImage> settingsUnselectedStyles();
std::shared_ptr<UIImage> firstPeriod();
std::shared_ptr<UIImage> secondPeriod();
std::shared_ptr<UIImage> thirdPeriod();
std::shared_ptr<UIImage> lastPeriod();
std::shared_ptr<UIImage> enhanceSlider();
std::shared_ptr<UIImage> buttons();
std::shared_ptr<UIImage> launchScreen();
std::shared_ptr<UIImage> onboardBackground();
std::shared_ptr<UIImage> onboardPortrait();
std::shared_ptr<UIImage> onboardPortraits();
}  // namespace image

// The fonts by PostScript name at a point size; none when the font is not available, and a label given none keeps
// the platform's default font. The bundle's font files are registered on the first use of any of them.
namespace font {
std::optional<UIFont> golosTextRegular(CGFloat size);
std::optional<UIFont> golosTextMedium(CGFloat size);
std::optional<UIFont> golosTextDemiBold(CGFloat size);
std::optional<UIFont> golosTextSemiBold(CGFloat size);
std::optional<UIFont> golosTextBold(CGFloat size);
std::optional<UIFont> robotoMonoRegular(CGFloat size);
std::optional<UIFont> robotoMonoMedium(CGFloat size);
std::optional<UIFont> syncopateBold(CGFloat size);
}  // namespace font

}  // namespace R
