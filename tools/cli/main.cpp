// maker-standin: the maker's server on 127.0.0.1 for running the app by hand. Stops on SIGINT or SIGTERM.
#include "CommandLine.h"

#include "standin/MakerStandin.h"

#include <signal.h>

#include <iostream>
#include <mutex>
#include <stdexcept>

int main(int argc, char **argv) {
    standin::CommandLine line;
    try {
        line = standin::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument &error) {
        std::cerr << "maker-standin: " << error.what() << "\n" << standin::usageText;
        return 2;
    }
    if (line.help) {
        std::cout << standin::usageText;
        return 0;
    }

    // Blocked before any thread starts, so that every thread inherits the mask and only sigwait below sees them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    line.options.recordRequests = false;
    std::mutex output;
    if (!line.quiet) {
        line.options.log = [&output](const std::string &entry) {
            std::lock_guard lock(output);
            std::cout << entry << std::endl;
        };
    }
    standin::MakerStandin server(line.options);
    for (const auto &[endpoint, fault] : line.faults) server.injectFault(endpoint, fault);
    try {
        server.start();
    } catch (const std::runtime_error &error) {
        std::cerr << "maker-standin: " << error.what() << "\n";
        return 1;
    }
    {
        std::lock_guard lock(output);
        std::cout << "listening on 127.0.0.1:" << server.port() << std::endl;
    }

    sigdelset(&signals, SIGPIPE);
    int received = 0;
    sigwait(&signals, &received);
    server.stop();
    return 0;
}
