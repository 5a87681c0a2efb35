// The maker-standin command: its options, and the program itself started, asked and stopped by signals.
#include "CommandLine.h"
#include "StandinClient.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

// POSIX leaves this declaration to the program. The variable is passed to posix_spawn so that the
// child inherits the test's environment.
extern char **environ;

namespace standin::testing {
namespace {

// Sets every value away from its default, so an option that is read but not stored would show up.
TEST(CommandLineOptions, ReadEveryOption) {
    const CommandLine line = parseCommandLine({"--port", "8080", "--latency", "0.5", "--onboarding", "on_video",
                                               "--domain", "maker.test", "--avatar-queue", "5", "--avatar-process",
                                               "30", "--wallpaper-seconds", "12", "--upscale-checks", "2", "--quiet",
                                               "--fault", "step/gender_json=status:503*2", "--fault",
                                               "upscale/new=no-answer", "--tls-certificate", "server.crt",
                                               "--tls-key", "server.key"});
    EXPECT_EQ(line.options.port, 8080);
    EXPECT_EQ(line.options.latencySeconds, 0.5);
    EXPECT_EQ(line.options.onboarding, "on_video");
    EXPECT_EQ(line.options.domain, "maker.test");
    EXPECT_EQ(line.options.timings.avatarQueueSeconds, 5);
    EXPECT_EQ(line.options.timings.avatarProcessSeconds, 30);
    EXPECT_EQ(line.options.timings.wallpaperSeconds, 12);
    EXPECT_EQ(line.options.timings.upscaleChecks, 2);
    EXPECT_TRUE(line.quiet);
    EXPECT_EQ(line.options.clock, ClockMode::realTime);
    ASSERT_EQ(line.faults.size(), 2u);
    EXPECT_EQ(line.faults[0].first, Endpoint::genderJson);
    EXPECT_EQ(line.faults[0].second.statusCode, 503);
    EXPECT_EQ(line.faults[0].second.remaining, 2);
    EXPECT_EQ(line.faults[1].first, Endpoint::upscaleNew);
    EXPECT_EQ(line.faults[1].second.kind, Fault::Kind::noAnswer);
    // Without a "*count" the fault has no limit, unlike the first one, whose "*2" became 2
    // remaining uses.
    EXPECT_FALSE(line.faults[1].second.remaining);
    ASSERT_TRUE(line.options.tls);
    EXPECT_EQ(line.options.tls->certificateFile, "server.crt");
    EXPECT_EQ(line.options.tls->keyFile, "server.key");

    // An empty command line must be accepted, and it shows the values that hold when nothing is
    // given.
    const CommandLine defaults = parseCommandLine({});
    EXPECT_EQ(defaults.options.port, 0);
    EXPECT_EQ(defaults.options.onboarding, "on_basic");
    EXPECT_FALSE(defaults.quiet);
    EXPECT_FALSE(defaults.options.tls);
}

TEST(CommandLineOptions, RefuseWhatTheyCannotRead) {
    // Port 70000 is above 65535, the highest there is. A certificate and a key are refused when
    // either comes alone, and "8080" fails because no option name precedes it. For faults, a
    // missing status code, a count of zero and an argument to a kind that takes none are errors.
    const std::vector<std::vector<std::string>> bad = {
        {"--port"},          {"--port", "x"},     {"--port", "-1"},
        {"--port", "70000"}, {"--latency", "-1"}, {"--upscale-checks", "0"},
        {"--domain", ""},    {"--colour", "red"}, {"8080"},
        {"--fault", "step/gender_json"}, {"--fault", "step/nowhere=not-json"}, {"--fault", "step/site=status"},
        {"--fault", "step/site=teapot"}, {"--fault", "step/site=not-json*0"}, {"--fault", "step/site=not-json:1"},
        {"--tls-certificate", "server.crt"}, {"--tls-key", "server.key"},
    };
    for (const auto &arguments : bad) {
        EXPECT_THROW(parseCommandLine(arguments), std::invalid_argument) << arguments.front();
    }
}

// The program, started with its output on a pipe.
class Program {
public:
    // Starts the program with the write end of a pipe as its standard output and keeps the read
    // end for line().
    explicit Program(std::vector<std::string> arguments) {
        int pipeEnds[2];
        EXPECT_EQ(pipe(pipeEnds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        std::string binary = MAKER_STANDIN_BINARY;
        // The pointers refer to the strings in binary and arguments, which both outlive the spawn
        // call. The list must end with a null pointer.
        std::vector<char *> argv{binary.data()};
        for (std::string &argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its copy of the write end: while it stays open, reading would
        // not report the end of output after the child has exited.
        close(pipeEnds[1]);
        output_ = pipeEnds[0];
    }

    ~Program() {
        // A child already collected by exitStatus() has pid_ -1 and is skipped, so a number the
        // system may have reused gets no signal.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(output_);
    }

    // The next line of output, waiting at most `timeout` for it.
    std::optional<std::string> line(std::chrono::milliseconds timeout) {
        // The deadline is fixed once, so output that arrives in small pieces cannot stretch the
        // wait beyond the timeout.
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (true) {
            // The buffer is searched before reading, since one read can bring several lines and
            // the later ones are kept for the next call.
            if (auto end = buffer_.find('\n'); end != std::string::npos) {
                std::string text = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return text;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd ready{output_, POLLIN, 0};
            // Less than one millisecond left is cut to zero and counts as expired; a poll error
            // also ends the wait without a line.
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
            char chunk[256];
            const auto count = read(output_, chunk, sizeof chunk);
            // Zero means the output has ended. Text left over without a line break is not
            // returned.
            if (count <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<std::size_t>(count));
        }
    }

    // Sends the signal and returns the exit status.
    int stopWith(int signal) {
        kill(pid_, signal);
        return exitStatus();
    }

    // Blocks until the child ends, with no time limit, and may be called once per child. The value
    // is the raw wait status, to be taken apart with WIFEXITED and WEXITSTATUS.
    int exitStatus() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string buffer_;
};

int portFrom(const std::string &line) { return std::stoi(line.substr(line.rfind(':') + 1)); }

TEST(CommandLineProgram, ServesUntilTerminatedOrInterrupted) {
    using namespace std::chrono_literals;
    for (int signal : {SIGTERM, SIGINT}) {
        // With port 0 the system picks a free port, so the first line must be read before a client
        // can connect.
        Program program({"--port", "0", "--onboarding", "on_black"});
        const auto first = program.line(30s);
        ASSERT_TRUE(first);
        ASSERT_TRUE(first->starts_with("listening on 127.0.0.1:")) << *first;
        StandinClient client(portFrom(*first));
        EXPECT_EQ(client.getJson("/step/subscription_info")["onboarding"], "on_black");
        // The request is logged as the second line of output, with the host and port the client
        // asked for.
        EXPECT_EQ(program.line(30s),
                  "GET localhost:" + std::to_string(portFrom(*first)) + "/step/subscription_info -> 200");
        const int status = program.stopWith(signal);
        // Both signals must lead to a normal exit with code 0; a process killed by the signal
        // would fail here.
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

TEST(CommandLineProgram, ABadOptionEndsWithUsage) {
    Program program({"--port", "none"});
    // The closed pipe ends this wait as soon as the program exits, so the 30 seconds are only an
    // upper bound.
    EXPECT_EQ(program.line(std::chrono::seconds(30)), std::nullopt);  // the usage goes to stderr
    const int status = program.exitStatus();
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
}  // namespace standin::testing
