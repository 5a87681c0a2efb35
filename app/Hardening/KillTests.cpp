#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <thread>

#include "Foundation/AtomicFile.h"
#include "Foundation/UserDefaults.h"
#include "Hardening/KillCases.h"
#include "ImageCache/ImageDiskCache.h"
#include "ImageCache/RemoteImageCache.h"
#include "ImageIO/ImageCodec.h"
#include "TestSupport/ScratchFolder.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// The kill writer, started on a folder; it is killed and reaped when this is dropped, however the test leaves.
class Writer {
public:
    Writer(const std::string& mode, const std::filesystem::path& folder, int first) {
        int channel[2];
        if (::pipe2(channel, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
        const std::string number = std::to_string(first);
        const std::string program = ORVELLE_KILL_WRITER;
        char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(mode.c_str()),
                             const_cast<char*>(folder.c_str()), const_cast<char*>(number.c_str()), nullptr};
        const int spawned = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(channel[1]);
        if (spawned != 0) {
            ::close(channel[0]);
            throw std::system_error(spawned, std::generic_category(), "posix_spawn");
        }
        reports_ = ::fdopen(channel[0], "r");
    }
    ~Writer() {
        kill();
        std::fclose(reports_);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // The next line the writer reports; empty once it has ended.
    std::string nextReport() {
        char line[256];
        if (!std::fgets(line, sizeof line, reports_)) return {};
        std::string text(line);
        if (text.ends_with('\n')) text.pop_back();
        return text;
    }

    // Whether the writer holds a file of `folder` open for writing, that is, is in the middle of writing one.
    bool isWritingIn(const std::filesystem::path& folder) const {
        const auto descriptors = "/proc/" + std::to_string(pid_) + "/fd";
        const auto prefix = folder.string() + "/";
        std::error_code error;
        for (std::filesystem::directory_iterator entry(descriptors, error), end; !error && entry != end;
             entry.increment(error)) {
            std::error_code gone;
            const auto target = std::filesystem::read_symlink(entry->path(), gone).string();
            if (gone || !target.starts_with(prefix)) continue;
            std::ifstream info("/proc/" + std::to_string(pid_) + "/fdinfo/" + entry->path().filename().string());
            for (std::string field; info >> field;) {
                int flags = 0;
                if (field == "flags:" && info >> std::oct >> flags && (flags & O_ACCMODE) != O_RDONLY) return true;
            }
        }
        return false;
    }

    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
    std::FILE* reports_ = nullptr;
};

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(entry->path().filename().string());
    }
    return names;
}

std::vector<std::uint8_t> contentsOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Starts afresh on the folder the way the app does at launch and checks that it holds only whole writes: every one
// acknowledged before the kill, and the one cut short whole or not at all. Gives the number of writes it holds.
using Restart = std::function<int(const std::filesystem::path& folder, int acknowledged)>;

int restartPhotoLibrary(const std::filesystem::path& folder, int acknowledged) {
    // Nothing reads the library back at launch; what another program would see in the folder is what counts.
    const auto names = namesIn(folder);
    for (const auto& name : names) {
        EXPECT_TRUE(name.starts_with("IMG_") && name.ends_with(".jpg")) << "left in the library: " << name;
        const auto photo = platform::ImageCodec::decode(contentsOf(folder / name));
        EXPECT_TRUE(photo && photo->width == kills::photoSide) << name << " is not a whole photo";
    }
    const auto saved = static_cast<int>(names.size());
    EXPECT_TRUE(saved == acknowledged || saved == acknowledged + 1) << saved << " photos, " << acknowledged << " saved";
    return saved;
}

int restartUserDefaults(const std::filesystem::path& folder, int acknowledged) {
    testing::internal::CaptureStderr();
    const UserDefaults defaults(folder / "UserDefaults.json");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the defaults were not read as they were";
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"UserDefaults.json"});
    const auto flag = defaults.string(kills::flagKey).value_or("");
    const int written = std::atoi(flag.c_str());
    EXPECT_TRUE(written == acknowledged || written == acknowledged + 1) << written << " set, " << acknowledged
                                                                        << " acknowledged";
    EXPECT_TRUE(flag == kills::flagFor(written)) << "the flag of write " << written << " is not whole";
    return written;
}

int restartImageCache(const std::filesystem::path& folder, int acknowledged) {
    ImageDiskCache disk(folder, RemoteImageCache::defaultDiskLimit);
    std::uint64_t sizeOnDisk = 0;
    for (const auto& name : namesIn(folder)) {
        EXPECT_TRUE(platform::detail::isDiskEntryName(name)) << "left in the cache: " << name;
        sizeOnDisk += std::filesystem::file_size(folder / name);
    }
    EXPECT_EQ(disk.totalSize(), sizeOnDisk);
    int stored = 0;
    for (int number = 1; number <= acknowledged + 1; ++number) {
        const auto entry = disk.read(kills::cacheKeyFor(number), {});
        if (number <= acknowledged) {
            EXPECT_TRUE(entry) << "entry " << number << " was lost";
        }
        if (!entry) continue;
        EXPECT_TRUE(entry->data == kills::payloadFor(number)) << "entry " << number << " is not whole";
        stored = number;
    }
    return stored;
}

struct KillCase {
    std::string name;
    std::string mode;  // the kill writer's
    Restart restart;
};

void PrintTo(const KillCase& row, std::ostream* out) { *out << row.name; }

class KillTest : public testing::TestWithParam<KillCase> {};

// Each round runs the writer until it has acknowledged one to three writes, then kills it: in odd rounds as soon as
// it acknowledged, in even ones once it is in the middle of the next write. A fresh start follows every kill.
TEST_P(KillTest, aWriterKilledAtAnyMomentLeavesOnlyWholeFilesForTheNextStart) {
    constexpr int rounds = 12;
    const test_support::ScratchFolder scratch;
    const auto folder = scratch / "data";
    std::filesystem::create_directories(folder);
    int acknowledged = 0;
    int leftBehind = 0;  // kills after which the folder held a file that the fresh start had to clean up
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        {
            Writer writer(GetParam().mode, folder, acknowledged + 1);
            ASSERT_EQ(writer.nextReport(), "ready");
            for (int write = 0; write < 1 + round % 3; ++write) {
                const auto report = writer.nextReport();
                ASSERT_EQ(report, std::to_string(acknowledged + 1)) << "the writer failed or died by itself";
                ++acknowledged;
            }
            if (round % 2 == 0) {
                const auto deadline = std::chrono::steady_clock::now() + 60s;
                while (!writer.isWritingIn(folder)) {
                    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the writer never began the next write";
                    std::this_thread::yield();
                }
            }
            writer.kill();
            // Writes it finished while the test looked for the next one count as acknowledged too.
            for (auto report = writer.nextReport(); !report.empty(); report = writer.nextReport()) {
                ASSERT_EQ(report, std::to_string(acknowledged + 1));
                ++acknowledged;
            }
        }
        const auto before = namesIn(folder).size();
        acknowledged = GetParam().restart(folder, acknowledged);
        leftBehind += namesIn(folder).size() < before;
    }
    std::cout << "[kills] " << GetParam().name << ": " << rounds << " kills, " << rounds / 2
              << " in the middle of a write, " << leftBehind << " left a temporary file\n";
}

INSTANTIATE_TEST_SUITE_P(Kills, KillTest,
                         testing::Values(KillCase{"photoSaving", "photos", restartPhotoLibrary},
                                         KillCase{"flagWriting", "flags", restartUserDefaults},
                                         KillCase{"imageCacheFilling", "cache", restartImageCache}),
                         [](const testing::TestParamInfo<KillCase>& row) { return row.param.name; });

}  // namespace
