#include "SDKs/Boardwalk.h"

#include "Dispatch/DispatchQueue.h"
#include "SDKs/Recorder.h"

using platform::BoardwalkRecord;

namespace {
platform::detail::Recorder<BoardwalkRecord>& recorder() {
    static platform::detail::Recorder<BoardwalkRecord> shared;
    return shared;
}
}  // namespace

void BWAdNetwork::initialize(std::function<void(bool success)> completion) {
    recorder().update("BWAdNetwork::initialize", [](BoardwalkRecord& record) { ++record.initializations; });
    if (completion) DispatchQueue::main().async([completion = std::move(completion)] { completion(true); });
}

BoardwalkRecord BWAdNetwork::recorded() { return recorder().snapshot(); }

bool BWAdSettings::isAdvertiserTrackingEnabled() { return recorder().snapshot().advertiserTrackingEnabled; }

void BWAdSettings::setAdvertiserTrackingEnabled(bool enabled) {
    recorder().update("BWAdSettings::setAdvertiserTrackingEnabled",
                      [&](BoardwalkRecord& record) { record.advertiserTrackingEnabled = enabled; });
}
