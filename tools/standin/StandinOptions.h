#pragma once

#include <functional>
#include <optional>
#include <string>

namespace standin {

// How long the server takes, on its own clock (see MakerStandin::advanceTime).
struct Timings {
    double avatarQueueSeconds = 60;      // a submitted avatar order stays "selected" this long ...
    double avatarProcessSeconds = 1200;  // ... then "process" this long, counting down, then it carries its results
    double wallpaperSeconds = 90;        // a wallpaper order is "process" this long, then carries its images
    int upscaleChecks = 3;               // an enhance order carries its result from this status check on
};

enum class ClockMode {
    realTime,  // real time plus the offset that advanceTime adds
    manual,    // stands still; only advanceTime moves it (for tests)
};

// The certificate (with its chain) and private key, PEM files, that the server proves its names with.
struct TlsFiles {
    std::string certificateFile;
    std::string keyFile;
};

struct StandinOptions {
    int port = 0;                      // 0: a free port
    std::string domain = "localhost";  // the maker's server domain; the upload hosts are s1.<domain> ... s10.<domain>
    double latencySeconds = 0;         // real time added before every answer
    std::optional<std::string> onboarding = "on_basic";  // the start-up information's flow; absent: no such key
    Timings timings;
    ClockMode clock = ClockMode::realTime;
    bool recordRequests = true;                        // off for long runs by hand, where nobody reads the record
    std::function<void(const std::string &line)> log;  // one line per request; none: silent
    std::optional<TlsFiles> tls;                       // serve HTTPS with these; none: plain HTTP
};

}  // namespace standin
