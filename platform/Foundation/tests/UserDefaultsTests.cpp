/*
 * Checks that UserDefaults keeps typed values in a JSON file and survives restarts, damaged files,
 * failed writes and a writer killed midway. A restart is played by building another UserDefaults
 * on the same path, so what the second object reads must have come from the disk. Warnings are
 * checked by capturing stderr around the call that should print them. The kill test forks a real
 * process and uses a pipe to learn which writes had finished.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <limits>

#include "Core/DataFolders.h"
#include "Foundation/UserDefaults.h"
#include "FoundationFixture.h"

namespace {

using namespace std::chrono_literals;

class UserDefaultsTest : public FoundationFixture {
protected:
    std::filesystem::path file() const { return configFolder() / "UserDefaults.json"; }

    // Whether a write has its temporary file next to the defaults file now.
    bool hasTemporaryFile() const {
        // A folder that can't be opened gives an end iterator here, so the answer is false rather
        // than an exception.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(configFolder(), error)) {
            if (entry.path().filename().string().starts_with(".UserDefaults.json.")) return true;
        }
        return false;
    }

    // The search resumes one character after each hit, so overlapping hits count too: "aa" is
    // found twice in "aaa".
    static std::size_t countOf(const std::string& text, const std::string& part) {
        std::size_t count = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }
};

// A child process that is killed when the test leaves, however it leaves.
struct ChildProcess {
    pid_t pid;
    void kill() {
        // Zero or a negative pid would make kill signal a whole group of processes instead of one
        // child.
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        // Marks the child as reaped, so the destructor after an explicit kill does nothing and
        // can't hit a reused pid.
        pid = 0;
    }
    ~ChildProcess() { kill(); }
};

TEST_F(UserDefaultsTest, valuesComeBackAfterARestartWithTheirOwnType) {
    // A leap day at 13:05 plus 7 ns: the comparison after the reload fails if the stored form
    // rounds to anything coarser than the nanoseconds.
    const UserDefaults::Date date(std::chrono::sys_days(std::chrono::year(2024) / 2 / 29) + 13h + 5min + 7ns);
    {
        UserDefaults defaults(file());
        defaults.set(true, "onboardingWasShown");
        // This value has no positive counterpart in 64 bits and is lost if it passes through a
        // double-sized shortcut such as negating a parsed magnitude.
        defaults.set(std::numeric_limits<std::int64_t>::min(), "smallest");
        defaults.set(3, "three");
        // Paired with the integer 3 above: the two are equal as numbers, so only a stored type can
        // keep them apart after the reload.
        defaults.set(3.0, "threePointZero");
        defaults.set(0.1, "tenth");
        // JSON has no number for an infinity or NaN, so these two need a form of their own in the
        // file.
        defaults.set(-std::numeric_limits<double>::infinity(), "minusInfinity");
        defaults.set(std::numeric_limits<double>::quiet_NaN(), "notANumber");
        defaults.set("Grüße \"quoted\"\n", "authToken");
        defaults.set(date, "firstLaunch");
    }
    // The first object is gone by now, so these answers can only come from the file.
    UserDefaults defaults(file());
    EXPECT_EQ(defaults.value<bool>("onboardingWasShown"), true);
    EXPECT_EQ(defaults.value<std::int64_t>("smallest"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(defaults.value<std::int64_t>("three"), 3);
    EXPECT_EQ(defaults.value<double>("three"), std::nullopt);
    EXPECT_EQ(defaults.value<double>("threePointZero"), 3.0);
    EXPECT_EQ(defaults.value<std::int64_t>("threePointZero"), std::nullopt);
    EXPECT_EQ(defaults.double_("tenth"), 0.1);
    EXPECT_EQ(defaults.double_("minusInfinity"), -std::numeric_limits<double>::infinity());
    // NaN is unequal to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(defaults.double_("notANumber")));
    EXPECT_EQ(defaults.string("authToken"), "Grüße \"quoted\"\n");
    EXPECT_EQ(defaults.date("firstLaunch"), date);
    EXPECT_EQ(defaults.object("neverSet"), std::nullopt);
}

TEST_F(UserDefaultsTest, typedGettersTellAValueOfAnotherTypeFromAValue) {
    UserDefaults defaults(file());
    defaults.set(true, "flag");
    defaults.set(std::int64_t{1}, "one");
    EXPECT_TRUE(defaults.bool_("flag"));
    // A getter does not convert: true is not read as 1, nor 1 as true or 1.0 below. The plain
    // getters answer a mismatch with false or zero, the optional ones with nullopt.
    EXPECT_EQ(defaults.integer("flag"), 0);
    EXPECT_EQ(defaults.string("flag"), std::nullopt);
    EXPECT_FALSE(defaults.bool_("one"));
    EXPECT_EQ(defaults.integer("one"), 1);
    EXPECT_EQ(defaults.double_("one"), 0.0);
    EXPECT_EQ(defaults.date("one"), std::nullopt);
    EXPECT_TRUE(defaults.object("one").has_value());
}

TEST_F(UserDefaultsTest, registeredDefaultsAnswerButAreNeverWritten) {
    {
        UserDefaults defaults(file());
        defaults.register_({{"isRated", false}, {"authToken", ""}});
        EXPECT_EQ(defaults.value<bool>("isRated"), false);
        EXPECT_EQ(defaults.string("authToken"), "");
        // Registering alone must not create the file.
        EXPECT_FALSE(std::filesystem::exists(file()));

        defaults.set(true, "isRated");
        defaults.set(true, "installSended");
        EXPECT_EQ(defaults.value<bool>("isRated"), true);
        // Removing the set value uncovers the registered one, so the key answers false again
        // instead of nothing.
        defaults.removeObject("isRated");
        EXPECT_EQ(defaults.value<bool>("isRated"), false);
        EXPECT_TRUE(defaults.synchronize());
    }
    // The raw text is searched for the key names, which catches a default written under any type
    // or value.
    EXPECT_EQ(readFile(file()).find("authToken"), std::string::npos);
    EXPECT_EQ(readFile(file()).find("isRated"), std::string::npos);
    // Nothing is registered on this object, so a default that had leaked into the file would show
    // up here.
    UserDefaults reloaded(file());
    EXPECT_EQ(reloaded.object("isRated"), std::nullopt);
    EXPECT_EQ(reloaded.object("authToken"), std::nullopt);
    EXPECT_EQ(reloaded.value<bool>("installSended"), true);
}

TEST_F(UserDefaultsTest, settingTheValueAKeyHoldsWritesNothing) {
    // Each write puts a new file in place of the old, so the file's identity tells whether one happened.
    const auto identity = [this] {
        struct stat status {};
        EXPECT_EQ(::stat(file().c_str(), &status), 0);
        return status.st_ino;
    };
    UserDefaults defaults(file());
    defaults.register_({{"onboardingWasShown", true}});
    defaults.set(true, "onboardingWasShown");  // equal to its default, but set: written
    const auto written = identity();
    defaults.set(true, "onboardingWasShown");
    EXPECT_EQ(identity(), written);
    defaults.set(std::int64_t{1}, "onboardingWasShown");  // a value of another type is another value
    EXPECT_NE(identity(), written);
    // Read while the first object still lives: set must have saved before it returned, not at
    // destruction.
    EXPECT_EQ(UserDefaults(file()).integer("onboardingWasShown"), 1);
}

TEST_F(UserDefaultsTest, aBadFileIsMovedAsideWithOneWarningAndTheStoreStartsFromTheDefaults) {
    // Covers text that is not JSON, JSON of the wrong shape, and values that don't fit their
    // stated type. 9223372036854775808 is one above the largest 64-bit signed integer. The text
    // with a null byte is given its length, 11, because without it the string would end after
    // "{}", which is a valid empty object.
    const std::string badFiles[] = {
        "",
        "{\"onboardingWasShown\": {\"type\": \"bool\", \"value\": tru",
        "[1, 2]",
        "{\"onboardingWasShown\": true}",
        "{\"onboardingWasShown\": {\"type\": \"bool\", \"value\": 1}}",
        "{\"count\": {\"type\": \"integer\", \"value\": 1.5}}",
        "{\"count\": {\"type\": \"integer\", \"value\": 9223372036854775808}}",
        "{\"when\": {\"type\": \"date\", \"value\": \"yesterday\"}}",
        "{\"what\": {\"type\": \"colour\", \"value\": \"red\"}}",
        std::string("{}\0{\"a\": 1}", 11),
        // Its type is an array nested 16,000 deep: reading it must neither recurse that deep nor dump it.
        readFile(std::filesystem::path(ORVELLE_TEST_CORPUS) / "user-defaults-type-nested-16000.json"),
    };
    for (const auto& bad : badFiles) {
        // Cut to 60 characters, since the nested file would otherwise flood a failure message.
        SCOPED_TRACE(bad.substr(0, 60));
        writeFile(file(), bad);
        // Capturing has to start before the constructor, which is where the file is loaded and the
        // warning printed.
        testing::internal::CaptureStderr();
        UserDefaults defaults(file());
        const auto warnings = testing::internal::GetCapturedStderr();
        EXPECT_EQ(countOf(warnings, "warning:"), 1u) << warnings;
        EXPECT_NE(warnings.find(file().string()), std::string::npos) << warnings;
        EXPECT_EQ(readFile(file().string() + ".corrupt"), bad);
        // The bad file is moved, not copied, so its old place is free for the next write.
        EXPECT_FALSE(std::filesystem::exists(file()));

        defaults.register_({{"onboardingWasShown", false}});
        EXPECT_EQ(defaults.value<bool>("onboardingWasShown"), false);
        defaults.set(true, "onboardingWasShown");
        // After the damage the store must still save; the file this leaves is overwritten by the
        // next round's bad text.
        EXPECT_EQ(UserDefaults(file()).value<bool>("onboardingWasShown"), true);
    }
}

TEST_F(UserDefaultsTest, aWriteThatFailsIsReportedAndMadeGoodBySynchronize) {
    // A regular file at the folder's path makes each attempt to save fail until it is removed.
    writeFile(configFolder(), "a file where the folder should be");
    UserDefaults defaults(file());
    testing::internal::CaptureStderr();
    defaults.set(true, "installSended");
    EXPECT_FALSE(defaults.synchronize());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("could not be saved"), std::string::npos);
    // The failed save does not take the value back; it stays in memory for a later synchronize.
    EXPECT_EQ(defaults.value<bool>("installSended"), true);

    std::filesystem::remove(configFolder());
    // No new set happens here, so synchronize itself has to write the value that is still unsaved.
    EXPECT_TRUE(defaults.synchronize());
    EXPECT_EQ(UserDefaults(file()).value<bool>("installSended"), true);
}

TEST_F(UserDefaultsTest, aWriterKilledInTheMiddleOfAWriteLeavesTheOldOrTheNewFile) {
    // The large payload lengthens each write, which gives the parent time to catch one in
    // progress.
    const std::string payload(256 * 1024, 'p');
    std::int64_t acknowledged = 0;
    int killedWhileWriting = 0;
    for (int round = 0; round < 6; ++round) {
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(channel[0]);
            UserDefaults defaults(file());
            // This loop is left only through _exit or a signal, so the child never runs on into
            // the test code below.
            for (auto count = defaults.integer("count") + 1;; ++count) {
                // The payload goes before the count, so a file with a count also has the payload.
                // Once stored it is an equal value and writes nothing; from then on the count
                // alone causes the writes, each of the whole file.
                defaults.set(std::string(payload), "payload");
                defaults.set(count, "count");
                const char written = 1;
                // The byte is sent after set has returned, so each byte the parent reads stands
                // for a count that must survive the kill.
                if (::write(channel[1], &written, 1) != 1) ::_exit(1);
            }
        }
        // Owned from here on, so the early return of a failed ASSERT below still kills and reaps
        // the writer.
        ChildProcess child{pid};
        ::close(channel[1]);
        for (int write = 0; write < 1 + round; ++write) {
            char written = 0;
            ASSERT_EQ(::read(channel[0], &written, 1), 1) << "the writer died by itself";
            ++acknowledged;
        }
        ::close(channel[0]);
        // Kill the writer while its temporary file is there, that is in the middle of a write.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!hasTemporaryFile() && std::chrono::steady_clock::now() < deadline) {
        }
        child.kill();
        // Looked up after the child is reaped, when it can no longer finish the rename: a
        // temporary file now proves the write was cut short.
        if (hasTemporaryFile()) ++killedWhileWriting;

        testing::internal::CaptureStderr();
        UserDefaults defaults(file());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_FALSE(std::filesystem::exists(file().string() + ".corrupt"));
        // The writer may be ahead of the bytes read, hence at least. If round one reads one byte
        // but finds count 4, the next writer starts at 5; its two bytes raise acknowledged to 6,
        // the least that round may find.
        EXPECT_GE(defaults.integer("count"), acknowledged);
        EXPECT_EQ(defaults.string("payload"), payload);
        acknowledged = defaults.integer("count");
        for (const auto& entry : std::filesystem::directory_iterator(configFolder())) {
            // A leftover temporary file would make the next round's hasTemporaryFile true before
            // its writer had begun a write.
            if (entry.path() != file()) std::filesystem::remove(entry.path());
        }
    }
    // Without at least one kill inside a write, the rounds would have shown nothing about
    // interrupted writes.
    EXPECT_GT(killedWhileWriting, 0);
}

TEST_F(UserDefaultsTest, standardKeepsItsFileInTheConfigFolderAndIsOneObject) {
    auto& standard = UserDefaults::standard();
    EXPECT_EQ(&standard, &UserDefaults::standard());
    EXPECT_EQ(standard.file(), platform::DataFolders::config() / "UserDefaults.json");
    // Together with the line above, this shows that the fixture's folder is the one DataFolders
    // reports, so the test does not touch another file.
    EXPECT_EQ(standard.file(), file());
    standard.set(true, "onboardingWasShown");
    EXPECT_EQ(UserDefaults(file()).value<bool>("onboardingWasShown"), true);
}

}  // namespace
