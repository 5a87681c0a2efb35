#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "ImageCache/DiskEntry.h"

// Image data in files of one folder, one file per key and processing identifier, named by a hash of the two. The
// folder is bounded by size: past the limit the least recently used files go first (a read counts as a use). The
// order is kept in the files' modification times, set from the current clock, so it outlives the process. A file
// that is not a whole entry is deleted when it is read; the temporary files of writes that a killed process cut short
// are deleted when the next object opens the folder. Blocking and safe to use from any thread; several objects
// may share one folder one after the other, not at the same time.
class ImageDiskCache {
public:
    ImageDiskCache(std::filesystem::path folder, std::uint64_t sizeLimit);

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path fileFor(std::string_view key, std::string_view processorIdentifier) const;

    bool contains(std::string_view key, std::string_view processorIdentifier) const;
    // The entry, counted as a use; none when there is none or its file is damaged (then it is deleted).
    std::optional<platform::detail::DiskEntry> read(std::string_view key, std::string_view processorIdentifier);
    // False when the file could not be written (the reason goes to the console's warnings).
    bool write(std::string_view key, std::string_view processorIdentifier, std::span<const std::uint8_t> data,
               CGFloat scale);
    void remove(std::string_view key, std::string_view processorIdentifier);
    void removeAll();

    std::uint64_t totalSize() const;
    std::uint64_t sizeLimit() const;
    // A lower limit deletes the least recently used files at once.
    void setSizeLimit(std::uint64_t limit);

private:
    struct Record {
        std::uint64_t size = 0;
        std::uint64_t lastUse = 0;
    };

    void loadRecords();
    // The rest run with mutex_ held.
    void remember(const std::string& name, std::uint64_t size);
    void forget(const std::string& name);
    void touch(const std::string& name);
    void trim();

    const std::filesystem::path folder_;
    mutable std::mutex mutex_;
    std::map<std::string, Record, std::less<>> records_;
    std::set<std::pair<std::uint64_t, std::string>> byLastUse_;
    std::uint64_t useCounter_ = 0;
    std::uint64_t totalSize_ = 0;
    std::uint64_t sizeLimit_;
};
