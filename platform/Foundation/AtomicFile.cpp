#include "Foundation/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <optional>
#include <system_error>
#include <utility>

namespace platform::detail {
namespace {

[[noreturn]] void fail(std::string_view what, const std::filesystem::path& path, int error = errno) {
    throw FileError(std::string(what) + " " + path.string() + ": " + std::system_category().message(error));
}

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~FileDescriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&&) = delete;

    int get() const { return descriptor_; }
    // Closes now, so that a failed close (the last chance to hear of a failed write) can be reported.
    int close() { return ::close(std::exchange(descriptor_, -1)); }

private:
    int descriptor_;
};

void writeAll(int descriptor, std::string_view contents, const std::filesystem::path& path) {
    while (!contents.empty()) {
        const auto written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) fail("Could not write", path);
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The length of the unique part that mkstemp puts at the end of a temporary file's name.
constexpr std::size_t uniqueSuffixLength = 6;

void createFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) fail("Could not create the folder", folder, error.value());
}

// Writes `contents` to a new hidden file next to `path` (".<name>.XXXXXX"), on the disk before this returns; gives
// its path.
std::filesystem::path writeTemporary(const std::filesystem::path& path, std::string_view contents) {
    const auto folder = path.parent_path();
    createFolder(folder);
    std::string name =
        (folder / ("." + path.filename().string() + "." + std::string(uniqueSuffixLength, 'X'))).string();
    FileDescriptor file(::mkstemp(name.data()));
    if (file.get() < 0) fail("Could not create a temporary file in", folder);
    try {
        writeAll(file.get(), contents, name);
        if (::fsync(file.get()) != 0) fail("Could not flush", name);
        if (file.close() != 0) fail("Could not close", name);
    } catch (...) {
        ::unlink(name.c_str());
        throw;
    }
    return name;
}

// Writes `contents` to a file in `folder` that has no name yet, on the disk before this returns, so that a process
// killed meanwhile leaves nothing behind; none where the file system cannot make such a file.
std::optional<FileDescriptor> writeUnnamed(const std::filesystem::path& folder, std::string_view contents) {
    createFolder(folder);
    FileDescriptor file(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (file.get() < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) return std::nullopt;
    if (file.get() < 0) fail("Could not create a file in", folder);
    writeAll(file.get(), contents, folder);
    if (::fsync(file.get()) != 0) fail("Could not flush a new file in", folder);
    return file;
}

// Gives the unnamed `file` the name `path`; false when that name is taken. None when the link cannot be made through
// /proc (not mounted), so that the caller takes the named way.
std::optional<bool> linkUnnamed(const FileDescriptor& file, const std::filesystem::path& path) {
    const auto self = "/proc/self/fd/" + std::to_string(file.get());
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    const int error = errno;
    if (error == EEXIST) return false;
    std::error_code ignored;
    if (error == ENOENT && !std::filesystem::exists("/proc/self/fd", ignored)) return std::nullopt;
    fail("Could not create", path, error);
}

// The name of the file that a temporary file of writeTemporary's stands for ("name" for ".name.Ab12Cd"); none for a
// name of any other shape.
std::optional<std::string_view> temporaryTarget(std::string_view name) {
    if (name.size() < 3 + uniqueSuffixLength || !name.starts_with('.')) return std::nullopt;
    const auto dot = name.size() - uniqueSuffixLength - 1;
    const auto suffix = name.substr(dot + 1);
    const bool unique = std::all_of(suffix.begin(), suffix.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0;
    });
    if (name[dot] != '.' || !unique) return std::nullopt;
    return name.substr(1, dot - 1);
}

// Makes a rename or link in `folder` itself durable; a failure here loses nothing that is not lost anyway.
void syncFolder(const std::filesystem::path& folder) {
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0) ::fsync(directory.get());
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0 && errno == ENOENT) return std::nullopt;
    if (file.get() < 0) fail("Could not open", path);
    std::string contents;
    char buffer[1 << 14];
    for (;;) {
        const auto count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) fail("Could not read", path);
        if (count == 0) return contents;
        contents.append(buffer, static_cast<std::size_t>(count));
    }
}

void writeFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    const auto temporary = writeTemporary(path, contents);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        fail("Could not replace", path, error);
    }
    syncFolder(path.parent_path());
}

bool createFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    if (const auto unnamed = writeUnnamed(path.parent_path(), contents)) {
        if (const auto linked = linkUnnamed(*unnamed, path)) {
            if (*linked) syncFolder(path.parent_path());
            return *linked;
        }
    }
    const auto temporary = writeTemporary(path, contents);
    // Unlike rename, link refuses to replace a file that is already there.
    const bool linked = ::link(temporary.c_str(), path.c_str()) == 0;
    const int error = errno;
    ::unlink(temporary.c_str());
    if (!linked && error == EEXIST) return false;
    if (!linked) fail("Could not create", path, error);
    syncFolder(path.parent_path());
    return true;
}

void removeAbandonedTemporaries(const std::filesystem::path& folder,
                                const std::function<bool(std::string_view)>& isTarget) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const auto name = entry->path().filename().string();
        const auto target = temporaryTarget(name);
        if (!target || !isTarget(*target)) continue;
        std::error_code ignored;
        std::filesystem::remove(entry->path(), ignored);
    }
}

std::filesystem::path moveAside(const std::filesystem::path& path) {
    auto aside = path;
    aside += ".corrupt";
    if (::rename(path.c_str(), aside.c_str()) != 0) fail("Could not move aside", path);
    return aside;
}

}  // namespace platform::detail
