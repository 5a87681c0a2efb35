/*
 * Gives the benchmarks their shared tools: timing on the steady clock, running a reference
 * program, a temporary folder, file access and the printed result. medianTime is built on
 * timeOnce, and a reference program or folder that fails ends the process, so no ratio is printed
 * from it.
 */
#include "BenchSupport.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

extern char** environ;

namespace bench {

Milliseconds timeOnce(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

Milliseconds medianTime(int runs, const std::function<void()>& work) {
    work();
    std::vector<Milliseconds> times;
    for (int run = 0; run < runs; ++run) times.push_back(timeOnce(work));
    std::sort(times.begin(), times.end());
    // The middle of the sorted times, index 7 of 15; an even count gives the upper of the middle
    // two. At least one run is needed.
    return times[times.size() / 2];
}

void runProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    // posix_spawnp wants non-const pointers but does not change the strings.
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    // The order matters: the wait happens only if the start succeeded, and the status is read only
    // after the wait. Death by a signal also counts as failure.
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "benchmark reference failed: %s\n", arguments.front().c_str());
        std::exit(1);
    }
}

ScratchFolder::ScratchFolder() {
    // mkdtemp replaces the six X characters in place, so the string has to be writable and path_
    // is set from it afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "orvelle-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // The overload with an error code reports failure without throwing, as suits a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<unsigned char> readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, not an error.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void report(const std::string& title, const std::string& subject, Milliseconds subjectTime,
            const std::string& reference, Milliseconds referenceTime, const std::string& ratioName, double ratio,
            const std::string& goal) {
    // The ratio comes from the caller, since some benchmarks divide ours by the reference and
    // others the reverse.
    std::printf("%s\n  %-56s %9.1f ms\n  %-56s %9.1f ms\n  %s: %.2f (goal %s)\n", title.c_str(), subject.c_str(),
                subjectTime.count(), reference.c_str(), referenceTime.count(), ratioName.c_str(), ratio,
                goal.c_str());
}

}  // namespace bench
