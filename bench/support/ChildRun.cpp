/*
 * Runs this same executable again as a child and brings its figures back through a text file.
 * runChild sends the child's standard output to the scratch folder, finishChildRun prints the line
 * there, and runChild parses it after the child has ended. The two format strings have to stay in
 * step.
 */
#include "ChildRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

extern char** environ;

namespace bench {

namespace {
[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(1);
}
}  // namespace

long peakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // stol skips the blanks after the label and stops at the unit, so "VmHWM:   51234 kB"
        // gives 51234.
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    }
    return -1;
}

void finishChildRun(int loaded, double seconds) {
    std::printf("peak_kb=%ld loaded=%d seconds=%.3f\n", peakResidentKilobytes(), loaded, seconds);
    // Output to a file is buffered and _Exit need not flush it, so without this the report could
    // be lost.
    std::fflush(nullptr);
    std::_Exit(0);
}

ChildRun runChild(const std::string& flag, const std::string& mode, const std::string& root,
                  const ScratchFolder& scratch, int expected) {
    const auto output = (scratch / (mode + ".txt")).string();
    const auto cacheFolder = (scratch / (mode + "-cache")).string();
    std::vector<std::string> arguments = {"/proc/self/exe", flag, mode, root, cacheFolder};
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Truncating means a report left by an earlier run of the same mode cannot be read as this
    // one's.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    int status = 0;
    const bool ran = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
                     waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!ran) fail("the " + mode + " run failed");
    ChildRun run;
    std::ifstream file(output);
    std::string line;
    // Only the first line is read, so the child must print nothing to standard output before its
    // report.
    std::getline(file, line);
    if (std::sscanf(line.c_str(), "peak_kb=%ld loaded=%d seconds=%lf", &run.peakKilobytes, &run.loaded,
                    &run.seconds) != 3) {
        fail("the " + mode + " run reported nothing");
    }
    if (run.loaded != expected) fail("the " + mode + " run showed only " + std::to_string(run.loaded) + " photos");
    return run;
}

}  // namespace bench
