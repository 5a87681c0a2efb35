#pragma once

#include <any>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Core/Settings.h"

namespace platform {

// The folder the share sheet's "Save to Files" writes into; empty: "Shared" in the pictures folder.
inline constexpr Setting shareFolderSetting{"share-dir", ""};

// What one share sheet offered, and what the user did with it.
struct ShareSheetEntry {
    std::vector<std::any> items;
    // The activity the user completed ("Save to Files"), none while the sheet is open or when it was closed.
    std::optional<std::string> activityType;
    // The files that activity wrote, in item order.
    std::vector<std::filesystem::path> files;
};

// Every share sheet shown in this process, in the order they appeared: what tests and scripts read to see what the
// app shared. Safe from any thread.
class ShareRecord {
public:
    static ShareRecord& shared();

    std::vector<ShareSheetEntry> entries() const;
    void clear();

    // For the share sheet: a new entry, and its outcome.
    std::size_t add(std::vector<std::any> items);
    void complete(std::size_t entry, std::string activityType, std::vector<std::filesystem::path> files);

private:
    mutable std::mutex mutex_;
    std::vector<ShareSheetEntry> entries_;
};

}  // namespace platform
