/*
 * Returns the stored identifier or makes one, with the file itself deciding between several
 * callers: whoever creates it first wins, and the others read what the winner wrote.
 */
#include "Foundation/VendorIdentifier.h"

#include <string>

#include "Core/DataFolders.h"
#include "Core/Log.h"
#include "Core/Settings.h"
#include "Foundation/AtomicFile.h"

using namespace platform::detail;

namespace {

constexpr platform::Setting vendorIdentifierSetting{"vendor-identifier", "stored"};

std::optional<UUID> storedIdentifier(const std::filesystem::path& file) {
    const auto text = readFile(file);
    if (!text) return std::nullopt;
    // Only the first line counts, which also removes the newline written after the UUID.
    if (auto identifier = UUID::fromString(text->substr(0, text->find('\n')))) return identifier;
    // Moving the unreadable file aside frees its name; otherwise the creation that follows would
    // find a file there and no new identifier could be kept.
    platform::Console::warning("The vendor identifier in " + file.string() +
                               " is not a UUID; making a new one, the old file was kept as " +
                               moveAside(file).string());
    return std::nullopt;
}

}  // namespace

std::optional<UUID> vendorIdentifier() {
    // Asked before the path is used, so that "none" neither reads nor creates the file.
    if (platform::Settings::shared().value(vendorIdentifierSetting) == "none") return std::nullopt;
    const auto file = platform::DataFolders::config() / "vendor-identifier";
    try {
        if (auto stored = storedIdentifier(file)) return stored;
        const auto made = UUID::random();
        if (createFileAtomically(file, made.uuidString() + "\n")) return made;
        // Another thread or process made it first: everyone takes the one that was kept.
        return storedIdentifier(file);
    } catch (const FileError& error) {
        platform::Console::warning(std::string("There is no vendor identifier: ") + error.what());
        return std::nullopt;
    }
}
