#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Foundation/StringsFile.h"
#include "Foundation/URL.h"

// A folder of resources: files found by name and extension, and localised texts in "<language>.lproj" folders.
// Safe to use from any thread; each localisation table is read once, on first use.
class Bundle {
public:
    // The app's resources: the folder "Resources" next to the executable, or the folder the setting "resources-dir"
    // names. One object per folder for the life of the process.
    static Bundle& main();

    // Reads the folder's list of localisations now; the tables wait for their first lookup.
    explicit Bundle(std::filesystem::path resourcePath);

    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    const std::filesystem::path& resourcePath() const { return resourcePath_; }

    // The file "<name>.<extension>" (just "<name>" for an empty extension), matched case-sensitively, in the
    // resource folder and then in the folder of the preferred localisation; none when it is in neither.
    std::optional<std::filesystem::path> pathForResource(std::string_view name, std::string_view extension) const;
    std::optional<URL> urlForResource(std::string_view name, std::string_view extension) const;

    // The names of the "<name>.lproj" folders, sorted.
    const std::vector<std::string>& localizations() const { return localizations_; }
    // The localisation whose texts stand behind every other: "en".
    const std::string& developmentLocalization() const { return developmentLocalization_; }
    // The localisation that best matches the user's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG; see
    // Locale::current), in a list of one: the first of the user's languages that any localisation matches wins,
    // its exact match before its bare language ("de" for "de-DE") before another region of it ("de-AT"); the
    // development localisation when none matches.
    std::vector<std::string> preferredLocalizations() const;

    // The text of `key` in the table "<table>.strings" ("Localizable.strings" for an empty name) of the preferred
    // localisation, else in the development localisation's; else `value` when it is not empty, else the key itself.
    // A table that cannot be parsed is reported once with a warning and counts as empty.
    std::string localizedString(std::string_view key, std::string_view value = {}, std::string_view table = {}) const;

private:
    std::shared_ptr<const platform::StringsTable> table(const std::string& localization, std::string_view name) const;

    const std::filesystem::path resourcePath_;
    const std::vector<std::string> localizations_;
    const std::string developmentLocalization_ = "en";

    mutable std::mutex tablesMutex_;
    mutable std::map<std::pair<std::string, std::string>, std::shared_ptr<const platform::StringsTable>> tables_;
};
