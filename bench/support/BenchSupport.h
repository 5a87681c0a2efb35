#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bench {

using Milliseconds = std::chrono::duration<double, std::milli>;

// The wall time `work` takes.
Milliseconds timeOnce(const std::function<void()>& work);

// The median of `runs` timings of `work`, after one untimed warm-up run.
Milliseconds medianTime(int runs, const std::function<void()>& work);

// Runs a program (looked up on PATH) with its arguments and waits for it; stops the benchmark when it cannot be
// started or does not succeed, since a failed reference would make the ratio meaningless.
void runProgram(const std::vector<std::string>& arguments);

// A fresh folder for the run's files, removed with everything in it when the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::vector<unsigned char> readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes);

// Prints one result line: what was measured, both timings and the ratio with its goal.
void report(const std::string& title, const std::string& subject, Milliseconds subjectTime,
            const std::string& reference, Milliseconds referenceTime, const std::string& ratioName, double ratio,
            const std::string& goal);

}  // namespace bench
