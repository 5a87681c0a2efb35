/*
 * Keeps, behind one mutex, the reset function of each recorder and the sequence of SDK calls.
 * Recorders add themselves when constructed, so a reset reaches those already in use.
 */
#include "SDKs/Recorder.h"

#include <vector>

namespace platform::detail {
namespace {
struct Registry {
    std::mutex mutex;
    std::vector<std::function<void()>> resets;
    std::vector<std::string> calls;
};

Registry& registry() {
    static Registry shared;
    return shared;
}
}  // namespace

void registerRecorder(std::function<void()> reset) {
    std::lock_guard lock(registry().mutex);
    registry().resets.push_back(std::move(reset));
}

void resetSDKRecords() {
    std::lock_guard lock(registry().mutex);
    // Each reset takes its recorder's lock while the registry's is held, so Recorder::update must
    // release its own before calling recordSDKCall.
    for (const auto& reset : registry().resets) reset();
    registry().calls.clear();
}

void recordSDKCall(std::string call) {
    std::lock_guard lock(registry().mutex);
    registry().calls.push_back(std::move(call));
}

std::vector<std::string> recordedSDKCalls() {
    std::lock_guard lock(registry().mutex);
    return registry().calls;
}
}  // namespace platform::detail
