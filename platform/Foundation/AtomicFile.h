#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::detail {

// A file operation that failed, with the path and the system's reason in its message.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole file; none when it does not exist. Throws FileError when it exists but cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Replaces `path` with `contents` so that a reader, or a crash at any moment, sees the old file or the new one and
// never a part: a temporary file in the same folder is written, flushed to the disk and renamed over `path`.
// Creates the folder when needed. Throws FileError.
void writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

// As writeFileAtomically, but only when `path` does not exist yet; false (and nothing written) when it does. Of two
// writers racing to create the same file, exactly one wins. Where the file system allows, the file has no name at
// all until it is whole, so that a process killed while writing leaves nothing behind, not even a hidden file.
bool createFileAtomically(const std::filesystem::path& path, std::string_view contents);

// A process killed while writeFileAtomically writes leaves its hidden temporary file in the folder. This deletes the
// ones left in `folder` for the files whose names `isTarget` accepts; call it before writing any of those files
// (at the start of their owner), never while a writer of one of them is at work.
void removeAbandonedTemporaries(const std::filesystem::path& folder,
                                const std::function<bool(std::string_view)>& isTarget);

// Renames a file that could not be used to "<name>.corrupt" (replacing an older one), so that it is kept for a
// look but no longer read; returns the new path. Throws FileError.
std::filesystem::path moveAside(const std::filesystem::path& path);

}  // namespace platform::detail
