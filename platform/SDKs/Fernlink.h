#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Fernlink, the second attribution SDK, as a stand-in: it keeps what it was told and sends nothing.

namespace platform {

struct FernlinkRecord {
    std::vector<std::pair<std::string, std::string>> identities;  // (name, identifier) in the order registered
    int starts = 0;
    std::optional<std::string> appIdentifier;  // of the last start
};

}  // namespace platform

// The tracker the app shares.
class FLTracker {
public:
    static FLTracker& shared();

    // The SDK's own identifier of this device: one random identifier, made on first use and the same for the rest
    // of the run (it goes nowhere, so no later run needs it).
    std::string deviceId() const;
    void start(const std::string& appIdentifier);

    static platform::FernlinkRecord recorded();

private:
    FLTracker() = default;
};

// Links identities the app knows the user by to the SDK's tracking.
class FLIdentityLink {
public:
    static void registerIdentity(const std::string& identifier, const std::string& name);
};
