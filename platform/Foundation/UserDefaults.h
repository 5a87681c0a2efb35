#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "Dispatch/Clock.h"

// A persistent store of small typed values under text keys. Each value keeps its type: a Bool is never read back as
// an integer, an integer never as a double, so a caller can tell "no value" from "a value of another type".
// Registered defaults answer for keys that were never set; they live in memory only. Every change is written to the
// store's file before set or removeObject returns; the file is replaced atomically, so a crash leaves the old or the
// new values, never a broken file. A missing or unusable file never stops the app: the store starts from the
// registered defaults. Safe to use from any thread.
class UserDefaults {
public:
    using Date = platform::Clock::Date;
    using Value = std::variant<bool, std::int64_t, double, std::string, Date>;
    using Dictionary = std::map<std::string, Value, std::less<>>;

    // The app's defaults, kept in "UserDefaults.json" under DataFolders::config(); one object per folder.
    static UserDefaults& standard();

    // A store kept in `file`, read now. A file that cannot be read or understood is renamed to "<file>.corrupt" and
    // reported with one warning; the temporary files of writes that a killed process cut short are deleted.
    explicit UserDefaults(std::filesystem::path file);

    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // Adds `defaults` to the registered ones (a key registered again takes the new default).
    void register_(const Dictionary& defaults);

    // The value set for `key`, else its registered default, else none.
    std::optional<Value> object(std::string_view key) const;
    // The value of `key` when there is one of type T (one of Value's types); none otherwise.
    template <class T>
    std::optional<T> value(std::string_view key) const {
        const auto found = object(key);
        if (!found || !std::holds_alternative<T>(*found)) return std::nullopt;
        return std::get<T>(*found);
    }
    // The platform's typed getters: a missing value, or one of another type, reads as false, 0, 0.0 or none.
    bool bool_(std::string_view key) const { return value<bool>(key).value_or(false); }
    std::int64_t integer(std::string_view key) const { return value<std::int64_t>(key).value_or(0); }
    double double_(std::string_view key) const { return value<double>(key).value_or(0.0); }
    std::optional<std::string> string(std::string_view key) const { return value<std::string>(key); }
    std::optional<Date> date(std::string_view key) const { return value<Date>(key); }

    void set(Value value, std::string_view key);
    void removeObject(std::string_view key);

    // Writes what an earlier write could not (a full disk, a folder without write access); true when the file holds
    // every change made so far.
    bool synchronize();

    const std::filesystem::path& file() const { return file_; }

private:
    void load();
    bool persist();

    const std::filesystem::path file_;

    mutable std::mutex valuesMutex_;
    Dictionary registered_;
    Dictionary persisted_;
    std::uint64_t changeCount_ = 0;

    // Held while writing, so writes reach the file in the order of the changes they carry.
    std::mutex fileMutex_;
    std::uint64_t writtenChangeCount_ = 0;
};
