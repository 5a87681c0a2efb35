/*
 * Turns the argument strings into a CommandLine in one pass from left to right and throws
 * std::invalid_argument at the first one it cannot use. A flag stands alone, while any other
 * option takes the argument after it as its value. Numbers go through numberOf, which enforces a
 * lower bound, and fault descriptions through faultOf, which builds on endpointNamed and numberOf.
 * Repeating an option overwrites its earlier value, except that faults add up in the order given.
 * What depends on two options together is checked after the pass, so their order is free.
 */
#include "CommandLine.h"

#include <charconv>
#include <optional>
#include <stdexcept>

namespace standin {

// The defaults in parentheses are plain text, so a changed default in StandinOptions has to be
// repeated here by hand.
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
    "  --fault PATH=FAULT[*N]   misbehave on an endpoint (step/gender_json, ...), for its next N requests or all:\n"
    "                           status:CODE, delay:SECONDS, empty-body, not-json, json-array, drop-connection,\n"
    "                           no-answer; repeatable\n"
    "  --tls-certificate FILE   serve HTTPS with this PEM certificate (chain), with --tls-key; else plain HTTP\n"
    "  --tls-key FILE           the certificate's private key, PEM\n"
    "  --quiet                  no line per request\n"
    "  --help                   this text\n";

namespace {

// The bound is inclusive and there is no upper one beyond the range of Number, so a caller with a
// maximum checks it itself.
template <typename Number>
Number numberOf(const std::string &option, const std::string &text, Number least) {
    Number value{};
    const char *end = text.data() + text.size();
    // from_chars ignores the locale and skips no leading blanks. It stops at the first character
    // it can't use: "80x" yields 80 with stop at the "x", which is why stop must equal end. A
    // number too large for the type comes back as an error.
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < least) {
        throw std::invalid_argument(option + " needs a number of at least " + std::to_string(least) + ", not \"" +
                                    text + "\"");
    }
    return value;
}

// Tries the enumerators in turn, so the accepted names are exactly those endpointName gives. This
// relies on the values running from 0 without gaps and on unknown coming after every real
// endpoint.
Endpoint endpointNamed(const std::string &name) {
    for (int index = 0; index < static_cast<int>(Endpoint::unknown); ++index) {
        if (endpointName(static_cast<Endpoint>(index)) == name) return static_cast<Endpoint>(index);
    }
    throw std::invalid_argument("--fault names no endpoint \"" + name + "\"");
}

// "step/gender_json=status:500*1": the endpoint, the fault and, after '*', how many requests it spoils.
std::pair<Endpoint, Fault> faultOf(const std::string &text) {
    const auto equals = text.find('=');
    if (equals == std::string::npos) throw std::invalid_argument("--fault needs PATH=FAULT, not \"" + text + "\"");
    const Endpoint endpoint = endpointNamed(text.substr(0, equals));
    std::string spec = text.substr(equals + 1);
    // Stays empty without a "*N" suffix, which is kept apart from a count because numberOf refuses
    // anything below 1.
    std::optional<int> count;
    // The count is cut off before the colon is looked for, otherwise it would end up in the value.
    // "status:500*1" gives count 1 and leaves "status:500", which then splits into kind "status"
    // and value "500".
    if (const auto star = spec.find('*'); star != std::string::npos) {
        count = numberOf<int>("--fault", spec.substr(star + 1), 1);
        spec.resize(star);
    }
    // Without a colon the position is npos, so kind becomes the whole text and value stays empty.
    const auto colon = spec.find(':');
    const std::string kind = spec.substr(0, colon);
    const std::string value = colon == std::string::npos ? "" : spec.substr(colon + 1);
    Fault fault;
    if (kind == "status") {
        fault = Fault::status(numberOf<int>("--fault status", value, 100));
    } else if (kind == "delay") {
        fault = Fault::delay(numberOf<double>("--fault delay", value, 0));
    } else if (kind == "empty-body" && value.empty()) {
        fault = Fault::emptyBody();
    } else if (kind == "not-json" && value.empty()) {
        fault = Fault::notJson();
    } else if (kind == "json-array" && value.empty()) {
        fault = Fault::jsonArray();
    } else if (kind == "drop-connection" && value.empty()) {
        fault = Fault::dropConnection();
    } else if (kind == "no-answer" && value.empty()) {
        fault = Fault::noAnswer();
    } else {
        throw std::invalid_argument("--fault knows no fault \"" + spec + "\"");
    }
    // times is applied only when a count was given; otherwise the fault goes out as its factory
    // made it.
    return {endpoint, count ? fault.times(*count) : fault};
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string> &arguments) {
    CommandLine line;
    // An alias into the result, so every setting written through it is part of what is returned.
    StandinOptions &options = line.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &option = arguments[i];
        // The flags are handled before the check for a following argument, so that they may stand
        // last.
        if (option == "--quiet") {
            line.quiet = true;
            continue;
        }
        // Parsing goes on after --help, so a bad argument later in the list still throws and the
        // caller reports that error instead of the help.
        if (option == "--help") {
            line.help = true;
            continue;
        }
        // At the last position an unknown option and a known one without its value look alike
        // here, hence the message naming both.
        if (i + 1 == arguments.size()) throw std::invalid_argument("unknown option or missing value: " + option);
        // Advancing i consumes the value, so the loop never reads it as an option, even when it
        // begins with dashes.
        const std::string &value = arguments[++i];
        if (option == "--port") {
            options.port = numberOf<int>(option, value, 0);
            // numberOf has no upper limit, so the largest 16-bit port number is enforced here.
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
        } else if (option == "--fault") {
            line.faults.push_back(faultOf(value));
        } else if (option == "--tls-certificate") {
            // Either TLS option may come first. The struct is created only once, because a second
            // emplace would wipe the file name the other option has stored.
            if (!options.tls) options.tls.emplace();
            options.tls->certificateFile = value;
        } else if (option == "--tls-key") {
            if (!options.tls) options.tls.emplace();
            options.tls->keyFile = value;
        } else {
            throw std::invalid_argument("unknown option: " + option);
        }
    }
    // Only after the loop is it known whether both were given. An empty file name counts as
    // missing too.
    if (options.tls && (options.tls->certificateFile.empty() || options.tls->keyFile.empty())) {
        throw std::invalid_argument("--tls-certificate and --tls-key go together");
    }
    return line;
}

}  // namespace standin
