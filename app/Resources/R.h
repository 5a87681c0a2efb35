#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Bundle.h"
#include "Foundation/Locale.h"
#include "Foundation/StringFormat.h"
#include "Foundation/URL.h"

// The one place that names the app's resources: the bundle they live in, the locale formatted texts use, the
// localised texts, and one accessor per video (images, fonts and the launch screen follow the same pattern).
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

namespace file {
std::optional<URL> welcomeVideoMp4();
std::optional<URL> stSecondVideoMP4();
std::optional<URL> maSecondVideoMP4();
std::optional<URL> elSecondVideoMP4();
}  // namespace file

}  // namespace R
