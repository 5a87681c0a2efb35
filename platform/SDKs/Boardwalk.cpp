/*
 * Keeps the advertising calls in one BoardwalkRecord and answers queries from it. Setters change
 * the record through the recorder's `update` under the call's name; getters read a snapshot.
 */
#include "SDKs/Boardwalk.h"

#include "Dispatch/DispatchQueue.h"
#include "SDKs/Recorder.h"

using platform::BoardwalkRecord;
using platform::detail::recorderOf;

void BWAdNetwork::initialize(std::function<void(bool success)> completion) {
    recorderOf<BoardwalkRecord>().update("BWAdNetwork::initialize",
                                         [](BoardwalkRecord& record) { ++record.initializations; });
    // Queued rather than called directly, so the caller does not get its answer inside
    // `initialize`. An empty completion is skipped, as calling it would throw.
    if (completion) DispatchQueue::main().async([completion = std::move(completion)] { completion(true); });
}

BoardwalkRecord BWAdNetwork::recorded() { return recorderOf<BoardwalkRecord>().snapshot(); }

bool BWAdSettings::isAdvertiserTrackingEnabled() {
    return recorderOf<BoardwalkRecord>().snapshot().advertiserTrackingEnabled;
}

void BWAdSettings::setAdvertiserTrackingEnabled(bool enabled) {
    recorderOf<BoardwalkRecord>().update("BWAdSettings::setAdvertiserTrackingEnabled",
                                         [&](BoardwalkRecord& record) { record.advertiserTrackingEnabled = enabled; });
}
