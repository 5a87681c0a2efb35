#include "Foundation/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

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

// Writes `contents` to a new hidden file next to `path`, on the disk before this returns; gives its path.
std::filesystem::path writeTemporary(const std::filesystem::path& path, std::string_view contents) {
    const auto folder = path.parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) fail("Could not create the folder", folder, error.value());
    std::string name = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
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

std::filesystem::path moveAside(const std::filesystem::path& path) {
    auto aside = path;
    aside += ".corrupt";
    if (::rename(path.c_str(), aside.c_str()) != 0) fail("Could not move aside", path);
    return aside;
}

}  // namespace platform::detail
