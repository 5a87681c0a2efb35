/*
 * Keeps encoded images in a folder and an index of them in memory, so that lookups and eviction
 * need no directory scan after the constructor's. records_ maps a file name to its size and last
 * use, byLastUse_ holds the same entries ordered by use, and totalSize_ is the sum of the sizes;
 * the three change together under mutex_. Reads and writes of file contents happen outside the
 * lock, and the index is updated afterwards. Each use takes a new counter value and also sets the
 * file's modification time, from which the next object rebuilds the order.
 */
#include "ImageCache/ImageDiskCache.h"

#include <algorithm>
#include <chrono>
#include <tuple>
#include <vector>

#include "Core/Log.h"
#include "Dispatch/Clock.h"
#include "Foundation/AtomicFile.h"

using platform::detail::DiskEntry;

namespace {

// Marks a file as used now on the current clock; a file that is gone meanwhile is no matter.
void setLastUse(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::last_write_time(path, std::chrono::file_clock::from_sys(platform::Clock::current()->date()),
                                     ignored);
}

}  // namespace

ImageDiskCache::ImageDiskCache(std::filesystem::path folder, std::uint64_t sizeLimit)
    : folder_(std::move(folder)), sizeLimit_(sizeLimit) {
    loadRecords();
}

void ImageDiskCache::loadRecords() {
    // Writes cut short by a killed process; nothing else writes to the folder while this object lives.
    platform::detail::removeAbandonedTemporaries(folder_, platform::detail::isDiskEntryName);
    // The time comes first in the tuple because sorting compares it first; the name settles equal
    // times.
    std::vector<std::tuple<std::filesystem::file_time_type, std::string, std::uint64_t>> found;
    std::error_code error;
    // A folder that does not exist sets the error and leaves the cache empty, without an
    // exception.
    for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code statError;
        if (!entry->is_regular_file(statError)) continue;
        auto name = entry->path().filename().string();
        // Skips files with other names, so they are neither counted nor ever evicted.
        if (!platform::detail::isDiskEntryName(name)) continue;
        const auto size = entry->file_size(statError);
        const auto time = entry->last_write_time(statError);
        if (!statError) found.emplace_back(time, std::move(name), size);
    }
    // Oldest first, because remember hands out rising use numbers: a file from 09:00 gets 1 and
    // one from 10:00 gets 2.
    std::sort(found.begin(), found.end());
    std::lock_guard lock(mutex_);
    for (const auto& [time, name, size] : found) remember(name, size);
    // The limit may be lower than the one the folder was filled under.
    trim();
}

std::filesystem::path ImageDiskCache::fileFor(std::string_view key, std::string_view processorIdentifier) const {
    return folder_ / platform::detail::diskEntryName(key, processorIdentifier);
}

// Answers from the index without opening the file and does not count as a use, so a later read can
// still find the file damaged.
bool ImageDiskCache::contains(std::string_view key, std::string_view processorIdentifier) const {
    const auto name = platform::detail::diskEntryName(key, processorIdentifier);
    std::lock_guard lock(mutex_);
    return records_.contains(name);
}

std::optional<DiskEntry> ImageDiskCache::read(std::string_view key, std::string_view processorIdentifier) {
    const auto name = platform::detail::diskEntryName(key, processorIdentifier);
    {
        // Locked only for the lookup, so that a slow disk read does not hold up other threads.
        std::lock_guard lock(mutex_);
        if (!records_.contains(name)) return std::nullopt;
    }
    std::optional<DiskEntry> entry;
    try {
        if (const auto file = platform::detail::readFile(folder_ / name)) {
            entry = platform::detail::decodeDiskEntry(*file);
        }
    } catch (const platform::detail::FileError& error) {
        platform::Console::warning(std::string("Image cache: ") + error.what());
    }
    std::lock_guard lock(mutex_);
    // A file that is gone, unreadable or not a whole entry ends up here alike. The record goes
    // with the file, so its size no longer counts towards the limit.
    if (!entry) {
        std::error_code ignored;
        std::filesystem::remove(folder_ / name, ignored);
        forget(name);
        return std::nullopt;
    }
    // Does nothing if another thread dropped the record while the file was being read; the data
    // already read is still returned.
    touch(name);
    return entry;
}

bool ImageDiskCache::write(std::string_view key, std::string_view processorIdentifier,
                           std::span<const std::uint8_t> data, CGFloat scale) {
    const auto name = platform::detail::diskEntryName(key, processorIdentifier);
    const auto contents = platform::detail::encodeDiskEntry(data, scale);
    try {
        // The record is made only after this succeeds, so a failed write leaves the index as it
        // was.
        platform::detail::writeFileAtomically(folder_ / name, contents);
    } catch (const platform::detail::FileError& error) {
        platform::Console::warning(std::string("Image cache: ") + error.what());
        return false;
    }
    // Writing stamps the file with the system's time; this replaces it with the current clock's,
    // which the saved order relies on.
    setLastUse(folder_ / name);
    std::lock_guard lock(mutex_);
    remember(name, contents.size());
    // An entry larger than the whole limit is evicted here as well, after all older ones, and the
    // result is still true because the file was written.
    trim();
    return true;
}

void ImageDiskCache::remove(std::string_view key, std::string_view processorIdentifier) {
    const auto name = platform::detail::diskEntryName(key, processorIdentifier);
    std::lock_guard lock(mutex_);
    std::error_code ignored;
    std::filesystem::remove(folder_ / name, ignored);
    forget(name);
}

void ImageDiskCache::removeAll() {
    std::lock_guard lock(mutex_);
    // Goes by the index, so files in the folder that were never recorded stay.
    for (const auto& [name, record] : records_) {
        std::error_code ignored;
        std::filesystem::remove(folder_ / name, ignored);
    }
    records_.clear();
    byLastUse_.clear();
    totalSize_ = 0;
}

std::uint64_t ImageDiskCache::totalSize() const {
    std::lock_guard lock(mutex_);
    return totalSize_;
}

std::uint64_t ImageDiskCache::sizeLimit() const {
    std::lock_guard lock(mutex_);
    return sizeLimit_;
}

void ImageDiskCache::setSizeLimit(std::uint64_t limit) {
    std::lock_guard lock(mutex_);
    sizeLimit_ = limit;
    trim();
}

// Also handles a name already recorded: forget takes its old size out first, so rewriting a
// 300-byte file with 500 bytes adds 200 to the total. The entry becomes the most recently used.
void ImageDiskCache::remember(const std::string& name, std::uint64_t size) {
    forget(name);
    const auto use = ++useCounter_;
    records_.emplace(name, Record{size, use});
    byLastUse_.emplace(use, name);
    totalSize_ += size;
}

void ImageDiskCache::forget(const std::string& name) {
    const auto found = records_.find(name);
    if (found == records_.end()) return;
    totalSize_ -= found->second.size;
    // The set is searched by the exact pair, so the record's lastUse must be read before the
    // record is erased.
    byLastUse_.erase({found->second.lastUse, name});
    records_.erase(found);
}

void ImageDiskCache::touch(const std::string& name) {
    const auto found = records_.find(name);
    if (found == records_.end()) return;
    // The old pair has to leave the set before lastUse changes, or it could no longer be found.
    byLastUse_.erase({found->second.lastUse, name});
    found->second.lastUse = ++useCounter_;
    byLastUse_.emplace(found->second.lastUse, name);
    setLastUse(folder_ / name);
}

void ImageDiskCache::trim() {
    // With a limit of 1000 and files of 400, 400 and 300 bytes, oldest first, one removal brings
    // 1100 down to 700 and the loop ends. The empty check protects begin() below.
    while (totalSize_ > sizeLimit_ && !byLastUse_.empty()) {
        // A copy, because forget erases the set element this name comes from.
        const auto name = byLastUse_.begin()->second;
        std::error_code ignored;
        std::filesystem::remove(folder_ / name, ignored);
        forget(name);
    }
}
