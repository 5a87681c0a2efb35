#include "CommandLine.h"

#include <charconv>
#include <stdexcept>

namespace standin {

const char *const usageText =
    "usage: maker-standin [options]\n"
    "  --port N                 port on 127.0.0.1 (0, the default: a free one)\n"
    "  --domain NAME            the maker's server domain (localhost); upload hosts are s1.NAME ... s10.NAME\n"
    "  --latency SECONDS        real time added before every answer (0)\n"
    "  --onboarding NAME        the onboarding flow the start-up information names (on_basic)\n"
    "  --avatar-queue SECONDS   how long a submitted avatar order stays \"selected\" (60)\n"
    "  --avatar-process SECONDS how long it then stays \"process\" before its results (1200)\n"
    "  --wallpaper-seconds S    how long a wallpaper order stays \"process\" before its images (90)\n"
    "  --upscale-checks N       the status check from which an enhance order carries its result (3)\n"
    "  --quiet                  no line per request\n"
    "  --help                   this text\n";

namespace {

template <typename Number>
Number numberOf(const std::string &option, const std::string &text, Number least) {
    Number value{};
    const char *end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < least) {
        throw std::invalid_argument(option + " needs a number of at least " + std::to_string(least) + ", not \"" +
                                    text + "\"");
    }
    return value;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string> &arguments) {
    CommandLine line;
    StandinOptions &options = line.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &option = arguments[i];
        if (option == "--quiet") {
            line.quiet = true;
            continue;
        }
        if (option == "--help") {
            line.help = true;
            continue;
        }
        if (i + 1 == arguments.size()) throw std::invalid_argument("unknown option or missing value: " + option);
        const std::string &value = arguments[++i];
        if (option == "--port") {
            options.port = numberOf<int>(option, value, 0);
            if (options.port > 65535) throw std::invalid_argument("--port must be at most 65535");
        } else if (option == "--domain") {
            if (value.empty()) throw std::invalid_argument("--domain needs a name");
            options.domain = value;
        } else if (option == "--latency") {
            options.latencySeconds = numberOf<double>(option, value, 0);
        } else if (option == "--onboarding") {
            options.onboarding = value;
        } else if (option == "--avatar-queue") {
            options.timings.avatarQueueSeconds = numberOf<double>(option, value, 0);
        } else if (option == "--avatar-process") {
            options.timings.avatarProcessSeconds = numberOf<double>(option, value, 0);
        } else if (option == "--wallpaper-seconds") {
            options.timings.wallpaperSeconds = numberOf<double>(option, value, 0);
        } else if (option == "--upscale-checks") {
            options.timings.upscaleChecks = numberOf<int>(option, value, 1);
        } else {
            throw std::invalid_argument("unknown option: " + option);
        }
    }
    return line;
}

}  // namespace standin
