/*
 * Keeps one process-wide list of share sheets behind a mutex; add hands out an entry's position,
 * which complete later uses to fill in the outcome.
 */
#include "UIKit/ShareRecord.h"

namespace platform {

ShareRecord& ShareRecord::shared() {
    static ShareRecord record;
    return record;
}

std::vector<ShareSheetEntry> ShareRecord::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

void ShareRecord::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

std::size_t ShareRecord::add(std::vector<std::any> items) {
    std::lock_guard lock(mutex_);
    entries_.push_back({std::move(items), std::nullopt, {}});
    // Read under the same lock as the push, so a concurrent add cannot make it another entry's
    // position.
    return entries_.size() - 1;
}

void ShareRecord::complete(std::size_t entry, std::string activityType, std::vector<std::filesystem::path> files) {
    std::lock_guard lock(mutex_);
    if (entry >= entries_.size()) return;  // cleared meanwhile
    entries_[entry].activityType = std::move(activityType);
    entries_[entry].files = std::move(files);
}

}  // namespace platform
