/*
 * Finds an app's resource files and localised texts in one folder. The constructor lists the
 * localisation folders once, and each lookup then matches that list against the user's languages
 * to choose the localised folder or table. Text lookups go through a cache of parsed tables
 * guarded by a mutex, while file lookups ask the file system each time.
 */
#include "Foundation/Bundle.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "Core/Log.h"
#include "Core/Settings.h"
#include "Foundation/AtomicFile.h"
#include "Foundation/InstancePerPath.h"
#include "Foundation/UserLanguages.h"

using namespace platform::detail;

namespace {

constexpr std::string_view localizationFolderEnding = ".lproj";

// Follows the process's own executable link, so the result does not depend on where the app was
// started; the working directory serves only when the link cannot be read.
std::filesystem::path executableFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : executable.parent_path();
}

std::vector<std::string> localizationsIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that is missing or cannot be opened gives an iterator already at its end, so the
    // bundle simply has no localisations.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const auto name = entry.path().filename().string();
        // The strict size comparison leaves out a folder named just ".lproj", which would give an
        // empty localisation name.
        if (name.size() > localizationFolderEnding.size() && name.ends_with(localizationFolderEnding) &&
            entry.is_directory()) {
            names.push_back(name.substr(0, name.size() - localizationFolderEnding.size()));
        }
    }
    // Directory order is unspecified; sorting makes bestMatch choose the same region on every run
    // when several would do.
    std::sort(names.begin(), names.end());
    return names;
}

// Lower case with '-' between the parts, so that "de_DE" and "de-de" compare equal.
std::string languageTag(std::string_view name) {
    std::string tag;
    for (const char character : name) {
        tag += character == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    }
    return tag;
}

// Without a '-' the search gives npos, and the whole tag is the language. The result points into
// the tag, which must outlive it.
std::string_view languageOf(std::string_view tag) { return tag.substr(0, tag.find('-')); }

// Tries three rules from strict to loose. With "de_AT" and "de" present, "de_CH" has no exact
// match and gets "de"; with "de_AT" alone it gets "de_AT".
std::optional<std::string> bestMatch(const std::vector<std::string>& localizations, std::string_view wanted) {
    const auto wantedTag = languageTag(wanted);
    const auto wantedLanguage = languageOf(wantedTag);
    const auto firstWhere = [&](auto matches) -> std::optional<std::string> {
        for (const auto& localization : localizations) {
            // Compares normalised tags but returns the name as spelled on disk, because callers
            // build the folder path from it.
            if (matches(languageTag(localization))) return localization;
        }
        return std::nullopt;
    };
    if (auto exact = firstWhere([&](const std::string& tag) { return tag == wantedTag; })) return exact;
    if (auto bare = firstWhere([&](const std::string& tag) { return tag == wantedLanguage; })) return bare;
    return firstWhere([&](const std::string& tag) { return languageOf(tag) == wantedLanguage; });
}

}  // namespace

Bundle& Bundle::main() {
    // The setting is read on each call, so changing it makes later calls return the bundle of the
    // new folder, while earlier references stay valid.
    const auto folder = platform::Settings::shared().explicitValue("resources-dir");
    return instanceForPath<Bundle>(folder ? std::filesystem::path(*folder) : executableFolder() / "Resources");
}

Bundle::Bundle(std::filesystem::path resourcePath)
    : resourcePath_(std::move(resourcePath)), localizations_(localizationsIn(resourcePath_)) {}

std::optional<std::filesystem::path> Bundle::pathForResource(std::string_view name, std::string_view extension) const {
    std::string fileName(name);
    if (!extension.empty()) fileName += "." + std::string(extension);
    const auto localized = resourcePath_ / (preferredLocalizations().front() + std::string(localizationFolderEnding));
    for (const auto& folder : {resourcePath_, localized}) {
        std::error_code error;
        // The overload with an error code makes a missing file count as false instead of throwing.
        if (std::filesystem::is_regular_file(folder / fileName, error)) return folder / fileName;
    }
    return std::nullopt;
}

std::optional<URL> Bundle::urlForResource(std::string_view name, std::string_view extension) const {
    if (const auto path = pathForResource(name, extension)) return URL::fileURL(*path);
    return std::nullopt;
}

// Never gives an empty list: callers take front() without checking.
std::vector<std::string> Bundle::preferredLocalizations() const {
    for (const auto& language : userLocaleNames()) {
        if (auto match = bestMatch(localizations_, language)) return {*match};
    }
    return {developmentLocalization_};
}

std::string Bundle::localizedString(std::string_view key, std::string_view value, std::string_view tableName) const {
    const std::string name = tableName.empty() ? "Localizable" : std::string(tableName);
    const auto preferred = preferredLocalizations().front();
    // When the preferred localisation is already "en", the second round only repeats the lookup in
    // the cached table.
    for (const auto& localization : {preferred, developmentLocalization_}) {
        const auto strings = table(localization, name);
        if (const auto found = strings->find(key); found != strings->end()) return found->second;
    }
    return std::string(value.empty() ? key : value);
}

std::shared_ptr<const platform::StringsTable> Bundle::table(const std::string& localization,
                                                            std::string_view name) const {
    // Held while the file is read and parsed, so threads asking for the same table at once load it
    // only once.
    std::lock_guard lock(tablesMutex_);
    auto& cached = tables_[{localization, std::string(name)}];
    if (cached) return cached;
    const auto file =
        resourcePath_ / (localization + std::string(localizationFolderEnding)) / (std::string(name) + ".strings");
    platform::StringsTable strings;
    try {
        // A file that does not exist gives no text and no warning, just an empty table.
        if (const auto text = readFile(file)) strings = platform::parseStringsFile(*text);
    } catch (const std::exception& error) {
        platform::Console::warning("The localisation table " + file.string() + " was skipped: " + error.what());
    }
    // Stored even when empty or after a failure, so neither the reading nor the warning is
    // repeated.
    cached = std::make_shared<const platform::StringsTable>(std::move(strings));
    return cached;
}
