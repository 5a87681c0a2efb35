/*
 * Looks up the app's resources by name in one bundle and hands them out through small accessors.
 * Videos, images and fonts each pass through one private helper, so a change to how a kind is
 * found is made in one place. Three things are kept after first use: the locale, the launch
 * storyboard object and the fact that the fonts were registered. A resource that cannot be found
 * comes back as an empty result, which the caller has to check.
 */
#include "Resources/R.h"

#include <fstream>
#include <mutex>
#include <sstream>

#include "UIKit/UIStoryboard.h"

namespace {
constexpr std::string_view videoFolder = "Videos/";
constexpr std::string_view fontFolder = "Fonts";
constexpr std::string_view fontManifest = "fonts.txt";

// The folder is put in front of the name, so "welcomeVideo" is looked up as "Videos/welcomeVideo"
// with its extension passed separately.
std::optional<URL> video(std::string_view name, std::string_view extension) {
    return R::resourceBundle().urlForResource(std::string(videoFolder) + std::string(name), extension);
}

std::shared_ptr<UIImage> bundleImage(std::string_view name) { return UIImage::named(name); }

// The manifest lists a line for each font file: the file, the PostScript name it carries, and the further names the
// screens use for it, separated by tabs; "#" starts a comment line.
void registerBundleFonts() {
    const auto folder = R::resourceBundle().resourcePath() / fontFolder;
    std::ifstream manifest(folder / fontManifest);
    std::string line;
    while (std::getline(manifest, line)) {
        if (line.empty() || line.front() == '#') continue;
        // Extraction splits at any white space, so neither file names nor font names in the
        // manifest may contain blanks.
        std::istringstream fields(line);
        std::string file, carriedName, alsoNamed;
        // A line with fewer than two fields is skipped, since the aliases need a name to refer to.
        if (!(fields >> file >> carriedName)) continue;
        // The file is registered before its aliases. A line with the fields "a.ttf", "A-Bold",
        // "A-Heavy" registers a.ttf and then makes A-Heavy another name for A-Bold.
        UIFont::registerFont(folder / file);
        while (fields >> alsoNamed) UIFont::registerFontAlias(alsoNamed, carriedName);
    }
}

// Every font accessor goes through here, which is what guarantees that the bundle's fonts are
// registered before the lookup by name.
std::optional<UIFont> bundleFont(std::string_view name, CGFloat size) {
    static std::once_flag registered;
    // Threads that arrive during the registration wait for it to end, so none looks up a font too
    // early. The manifest is not read again after a completed run.
    std::call_once(registered, registerBundleFonts);
    return UIFont::named(name, size);
}
}  // namespace

namespace R {

Bundle& resourceBundle() { return Bundle::main(); }

const Locale& appLocale() {
    // The static is initialised once, even with several threads calling, and the returned
    // reference stays valid until the program's statics are destroyed.
    static const Locale locale = [] {
        const auto preferred = resourceBundle().preferredLocalizations();
        // The first entry wins: a list of "de", "en" gives the locale "de". An empty list falls
        // back to the current locale, as front() on it would be undefined.
        return preferred.empty() ? Locale::current() : Locale(preferred.front());
    }();
    return locale;
}

std::string string(std::string_view key) { return resourceBundle().localizedString(key); }

namespace storyboard {
std::shared_ptr<UIViewController> LaunchScreen::instantiateInitialViewController() const {
    // The storyboard is asked for by name on each call; nothing is kept here between calls.
    return UIStoryboard::named(std::string(name))->instantiateInitialViewController();
}

std::optional<platform::Error> LaunchScreen::validate() const {
    // An empty result means success. The qualifier matters, because launchScreen() alone would
    // name the storyboard accessor of this namespace.
    if (image::launchScreen()) return std::nullopt;
    return platform::GenericError{"Image named 'launchScreen' is used in storyboard '" + std::string(name) +
                                  "', but couldn't be loaded."};
}

const LaunchScreen& launchScreen() {
    // The class has no data members, so one constant instance can serve every caller.
    static const LaunchScreen storyboard;
    return storyboard;
}
}  // namespace storyboard

namespace file {
// The extension's case differs from the videos below and must match the file, as a case-sensitive
// file system tells "mp4" from "MP4".
std::optional<URL> welcomeVideoMp4() { return video("welcomeVideo", "mp4"); }
std::optional<URL> stSecondVideoMP4() { return video("stSecondVideo", "MP4"); }
std::optional<URL> maSecondVideoMP4() { return video("maSecondVideo", "MP4"); }
std::optional<URL> elSecondVideoMP4() { return video("elSecondVideo", "MP4"); }
}  // namespace file

namespace image {
std::shared_ptr<UIImage> avatarsSelected() { return bundleImage("avatarsSelected"); }
std::shared_ptr<UIImage> avatarsNotSelected() { return bundleImage("avatarsNotSelected"); }
std::shared_ptr<UIImage> searchSelected() { return bundleImage("searchSelected"); }
std::shared_ptr<UIImage> searchNotSelected() { return bundleImage("searchNotSelected"); }
std::shared_ptr<UIImage> wallpapersSelected() { return bundleImage("wallpapersSelected"); }
std::shared_ptr<UIImage> wallpapersNotSelected() { return bundleImage("wallpapersNotSelected"); }
std::shared_ptr<UIImage> enhanceSelected() { return bundleImage("enhanceSelected"); }
std::shared_ptr<UIImage> enhanceNotSelected() { return bundleImage("enhanceNotSelected"); }
std::shared_ptr<UIImage> tabBarSelected() { return bundleImage("tabBarSelected"); }
std::shared_ptr<UIImage> goodMark() { return bundleImage("goodMark"); }
std::shared_ptr<UIImage> badMark() { return bundleImage("badMark"); }
std::shared_ptr<UIImage> firstGood() { return bundleImage("firstGood"); }
std::shared_ptr<UIImage> firstBad() { return bundleImage("firstBad"); }
std::shared_ptr<UIImage> secondGood() { return bundleImage("secondGood"); }
std::shared_ptr<UIImage> secondBad() { return bundleImage("secondBad"); }
std::shared_ptr<UIImage> lastGood() { return bundleImage("lastGood"); }
std::shared_ptr<UIImage> lastBad() { return bundleImage("lastBad"); }
std::shared_ptr<UIImage> settingsSelectedMark() { return bundleImage("settingsSelectedMark"); }
std::shared_ptr<UIImage> settingsUnselectedMark() { return bundleImage("settingsUnselectedMark"); }
std::shared_ptr<UIImage> settingsSelectedStyles() { return bundleImage("settingsSelectedStyles"); }
std::shared_ptr<UIImage> settingsUnselectedStyles() { return bundleImage("settingsUnselectedStyles"); }
std::shared_ptr<UIImage> firstPeriod() { return bundleImage("firstPeriod"); }
std::shared_ptr<UIImage> secondPeriod() { return bundleImage("secondPeriod"); }
std::shared_ptr<UIImage> thirdPeriod() { return bundleImage("thirdPeriod"); }
std::shared_ptr<UIImage> lastPeriod() { return bundleImage("lastPeriod"); }
std::shared_ptr<UIImage> enhanceSlider() { return bundleImage("enhanceSlider"); }
// The asset name has a capital B, unlike the accessor.
std::shared_ptr<UIImage> buttons() { return bundleImage("Buttons"); }
std::shared_ptr<UIImage> launchScreen() { return bundleImage("launchScreen"); }
std::shared_ptr<UIImage> onboardBackground() { return bundleImage("onboardBackground"); }
std::shared_ptr<UIImage> onboardPortrait() { return bundleImage("onboardPortrait"); }
std::shared_ptr<UIImage> onboardPortraits() { return bundleImage("onboardPortraits"); }
}  // namespace image

namespace font {
std::optional<UIFont> golosTextRegular(CGFloat size) { return bundleFont("GolosText-Regular", size); }
std::optional<UIFont> golosTextMedium(CGFloat size) { return bundleFont("GolosText-Medium", size); }
// DemiBold and SemiBold are looked up as separate names, with no fallback from one to the other
// here.
std::optional<UIFont> golosTextDemiBold(CGFloat size) { return bundleFont("GolosText-DemiBold", size); }
std::optional<UIFont> golosTextSemiBold(CGFloat size) { return bundleFont("GolosText-SemiBold", size); }
std::optional<UIFont> golosTextBold(CGFloat size) { return bundleFont("GolosText-Bold", size); }
std::optional<UIFont> robotoMonoRegular(CGFloat size) { return bundleFont("RobotoMono-Regular", size); }
std::optional<UIFont> robotoMonoMedium(CGFloat size) { return bundleFont("RobotoMono-Medium", size); }
std::optional<UIFont> syncopateBold(CGFloat size) { return bundleFont("Syncopate-Bold", size); }
}  // namespace font

}  // namespace R
