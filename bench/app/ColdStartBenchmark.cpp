// Cold start to the tab screen on a later run: the app program started as a new process, in data folders where it has
// run before (its onboarding done), against the maker stand-in over loopback (plain HTTP, no added latency), timed
// from the process start until it has shown the tab screen (its automation script waits for the tab screen and then
// ends the process). The floor, measured in the same run: the seven requests the launch sends, as the stand-in
// recorded them from the app, sent by one curl process one after another with the same compression asked for, plus
// one start of a trivial program. The goal: at most 1.3 times the floor. Rounds alternate the three, so that a busy
// moment of the machine meets them all.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "standin/MakerStandin.h"

extern char** environ;

namespace {

constexpr int rounds = 15;
constexpr double goalRatio = 1.3;

// What the launch asks for, in its order, before it routes.
const std::vector<standin::Endpoint> launchSteps = {
    standin::Endpoint::subscriptionInfo, standin::Endpoint::ordersInfo,     standin::Endpoint::genderJson,
    standin::Endpoint::categoriesJson,   standin::Endpoint::categoriesJson, standin::Endpoint::text2imgsInfo,
    standin::Endpoint::upscaleGetList};

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(1);
}

// Starts the program with its output in `log` and waits for it; stops the benchmark, showing the log, when it fails.
void run(const std::vector<std::string>& arguments, const std::filesystem::path& log) {
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    int status = 0;
    const bool started = posix_spawnp(&child, argv[0], &output, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&output);
    if (!started || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::ifstream shown(log);
        fail(arguments.front() + " failed:\n" +
             std::string(std::istreambuf_iterator<char>(shown), std::istreambuf_iterator<char>()));
    }
}

std::filesystem::path writeScript(const std::filesystem::path& path, const std::string& lines) {
    std::ofstream(path) << lines;
    return path;
}

bench::Milliseconds median(std::vector<bench::Milliseconds> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main() {
    bench::ScratchFolder folder;
    standin::StandinOptions options;
    standin::MakerStandin server(options);
    server.start();
    const std::string address = "localhost:" + std::to_string(server.port());

    std::vector<std::string> app = {ORVELLE_APP_PROGRAM,
                                    "--server-scheme=http",
                                    "--server-domain=" + address,
                                    "--search-scheme=http",
                                    "--search-host=" + address,
                                    "--web-site=http://" + address + "/",
                                    "--plain-http=on",
                                    "--prompt-tracking=allow",
                                    "--prompt-notifications=allow"};
    for (const std::string setting : {"config-dir", "cache-dir", "pictures-dir", "photo-library-dir"}) {
        std::filesystem::create_directories(folder / setting);
        app.push_back("--" + setting + "=" + (folder / setting).string());
    }
    const auto appRun = [&](const std::filesystem::path& script) {
        auto arguments = app;
        arguments.push_back("--script=" + script.string());
        run(arguments, folder / "app.log");
    };

    // The first run, through the onboarding to the tab screen, then one later run, untimed: what the next starts
    // find in their folders.
    appRun(writeScript(folder / "first-run.txt",
                       "wait WelcomeViewController 30\ntap continueButton\nwait BenefitsViewController\n"
                       "tap closeButton\nwait MasterViewController 30\n"));
    const auto laterRun = writeScript(folder / "later-run.txt", "wait MasterViewController 30\n");
    server.clearRequests();
    appRun(laterRun);

    // The floor's requests: the launch's own, as they arrived, asking for the same compressed replies as the app's
    // (any encoding libcurl reads), so that the server does the same work for both.
    std::vector<std::string> curl = {"curl", "--silent", "--show-error", "--fail", "--compressed"};
    std::size_t step = 0;
    for (const auto& request : server.requests()) {
        if (step == launchSteps.size()) break;
        if (request.endpoint != launchSteps[step]) continue;
        if (request.method != "GET") fail("The launch's step " + std::to_string(step) + " is not a GET");
        curl.insert(curl.end(), {"--output", "/dev/null", "http://" + request.host + request.target});
        ++step;
    }
    if (step != launchSteps.size()) fail("The later run did not send the launch's seven requests");

    std::vector<bench::Milliseconds> appTimes, curlTimes, processTimes;
    for (int round = 0; round < rounds; ++round) {
        appTimes.push_back(bench::timeOnce([&] { appRun(laterRun); }));
        curlTimes.push_back(bench::timeOnce([&] { run(curl, folder / "curl.log"); }));
        processTimes.push_back(bench::timeOnce([&] { run({"true"}, folder / "true.log"); }));
    }
    const auto appTime = median(appTimes);
    const auto curlTime = median(curlTimes);
    const auto processTime = median(processTimes);
    const auto floor = curlTime + processTime;
    char goal[64];
    std::snprintf(goal, sizeof goal, "at most %.1f", goalRatio);
    bench::report("Cold start to the tab screen on a later run (stand-in on loopback, no added latency)",
                  "process start to the tab screen shown", appTime,
                  "floor: the seven launch requests by curl + a process start", floor, "app / floor",
                  appTime / floor, goal);
    std::printf("  (medians of %d rounds; the floor: curl %.1f ms + a trivial process %.1f ms; the app's fastest "
                "%.1f ms, slowest %.1f ms)\n",
                rounds, curlTime.count(), processTime.count(), std::ranges::min(appTimes).count(),
                std::ranges::max(appTimes).count());
    return 0;
}
