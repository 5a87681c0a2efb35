#include "Resources/R.h"

namespace {
constexpr std::string_view videoFolder = "Videos/";

std::optional<URL> video(std::string_view name, std::string_view extension) {
    return R::resourceBundle().urlForResource(std::string(videoFolder) + std::string(name), extension);
}
}  // namespace

namespace R {

Bundle& resourceBundle() { return Bundle::main(); }

const Locale& appLocale() {
    static const Locale locale = [] {
        const auto preferred = resourceBundle().preferredLocalizations();
        return preferred.empty() ? Locale::current() : Locale(preferred.front());
    }();
    return locale;
}

std::string string(std::string_view key) { return resourceBundle().localizedString(key); }

namespace file {
std::optional<URL> welcomeVideoMp4() { return video("welcomeVideo", "mp4"); }
std::optional<URL> stSecondVideoMP4() { return video("stSecondVideo", "MP4"); }
std::optional<URL> maSecondVideoMP4() { return video("maSecondVideo", "MP4"); }
std::optional<URL> elSecondVideoMP4() { return video("elSecondVideo", "MP4"); }
}  // namespace file

}  // namespace R
