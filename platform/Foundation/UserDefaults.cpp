/*
 * Keeps set values and registered defaults in two maps in memory and mirrors the set ones to a
 * file. Reads look at memory only; a change updates the map, raises changeCount_ and then calls
 * persist, which writes a whole snapshot. Comparing changeCount_ with writtenChangeCount_ shows
 * whether the file is behind. Where both locks are held, fileMutex_ is taken before valuesMutex_.
 */
#include "Foundation/UserDefaults.h"

#include <exception>
#include <utility>

#include "Core/DataFolders.h"
#include "Core/Log.h"
#include "Foundation/AtomicFile.h"
#include "Foundation/InstancePerPath.h"
#include "Foundation/UserDefaultsFile.h"

using namespace platform::detail;

UserDefaults& UserDefaults::standard() {
    return instanceForPath<UserDefaults>(platform::DataFolders::config() / "UserDefaults.json");
}

UserDefaults::UserDefaults(std::filesystem::path file) : file_(std::move(file)) { load(); }

void UserDefaults::load() {
    // What a write cut short by a killed process left; no write of this store has begun yet.
    removeAbandonedTemporaries(file_.parent_path(), [&](std::string_view name) { return name == file_.filename(); });
    try {
        if (const auto text = readFile(file_)) persisted_ = decodeDefaults(*text);
        return;
    } catch (const std::exception& error) {
        std::string warning = "The defaults in " + file_.string() + " could not be used (" + error.what() +
                              "); starting from the registered defaults";
        // Moving the file away keeps the next write from replacing it.
        try {
            warning += ", the file was kept as " + moveAside(file_).string();
        } catch (const FileError& moveError) {
            warning += std::string(", and: ") + moveError.what();
        }
        platform::Console::warning(warning);
    }
}

void UserDefaults::register_(const Dictionary& defaults) {
    std::lock_guard lock(valuesMutex_);
    for (const auto& [key, value] : defaults) registered_.insert_or_assign(key, value);
}

std::optional<UserDefaults::Value> UserDefaults::object(std::string_view key) const {
    std::lock_guard lock(valuesMutex_);
    // A set value hides the registered one, which shows again after removeObject.
    if (const auto found = persisted_.find(key); found != persisted_.end()) return found->second;
    if (const auto found = registered_.find(key); found != registered_.end()) return found->second;
    return std::nullopt;
}

void UserDefaults::set(Value value, std::string_view key) {
    {
        std::lock_guard lock(valuesMutex_);
        persisted_.insert_or_assign(std::string(key), std::move(value));
        ++changeCount_;
    }
    // Called with valuesMutex_ released: persist locks it again, and one thread must not lock a
    // std::mutex twice.
    persist();
}

void UserDefaults::removeObject(std::string_view key) {
    {
        std::lock_guard lock(valuesMutex_);
        const auto found = persisted_.find(key);
        if (found == persisted_.end()) return;
        persisted_.erase(found);
        ++changeCount_;
    }
    persist();
}

bool UserDefaults::synchronize() { return persist(); }

bool UserDefaults::persist() {
    std::lock_guard fileLock(fileMutex_);
    Dictionary snapshot;
    std::uint64_t snapshotChangeCount = 0;
    {
        std::lock_guard lock(valuesMutex_);
        // A writer that waited for the file may find its change already written by the one before it.
        if (changeCount_ == writtenChangeCount_) return true;
        // The copy lets other threads read and change values while the slower file write runs.
        snapshot = persisted_;
        snapshotChangeCount = changeCount_;
    }
    try {
        writeFileAtomically(file_, encodeDefaults(snapshot));
        // Recorded only after the write succeeded, so a failed change stays pending for the next
        // persist. Changes made during the write have a higher count and are written by a later
        // call.
        writtenChangeCount_ = snapshotChangeCount;
        return true;
    } catch (const FileError& error) {
        platform::Console::warning(std::string("The defaults could not be saved: ") + error.what());
        return false;
    }
}
