#pragma once

#include <functional>

// Boardwalk, the advertising SDK, as a stand-in: it keeps what it was told, shows no ads and sends nothing. It
// takes no settings of its own.

namespace platform {

struct BoardwalkRecord {
    int initializations = 0;
    bool advertiserTrackingEnabled = false;
};

}  // namespace platform

class BWAdNetwork {
public:
    // `completion`, when given, runs on the main queue with true.
    static void initialize(std::function<void(bool success)> completion = nullptr);

    static platform::BoardwalkRecord recorded();
};

class BWAdSettings {
public:
    static bool isAdvertiserTrackingEnabled();
    static void setAdvertiserTrackingEnabled(bool enabled);
};
