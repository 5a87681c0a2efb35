#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace platform::detail {

// Makes resetSDKRecords reach a recorder.
void registerRecorder(std::function<void()> reset);

// Adds a call to the one sequence of every stand-in SDK's calls.
void recordSDKCall(std::string call);

// What a stand-in SDK was told, kept behind a lock so that tests can read it from any thread.
template <class Record>
class Recorder {
public:
    Recorder() {
        registerRecorder([this] { reset(); });
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    Record snapshot() const {
        std::lock_guard lock(mutex_);
        return record_;
    }
    // Changes the record as the SDK's operation `call` ("Pingwell::setAppId") does, and adds the call to the sequence.
    template <class Change>
    void update(std::string call, Change&& change) {
        {
            std::lock_guard lock(mutex_);
            change(record_);
        }
        recordSDKCall(std::move(call));
    }
    void reset() {
        std::lock_guard lock(mutex_);
        record_ = {};
    }

private:
    mutable std::mutex mutex_;
    Record record_;
};

// The one recorder of a stand-in SDK, made at its first use.
template <class Record>
Recorder<Record>& recorderOf() {
    static Recorder<Record> shared;
    return shared;
}

// Forgets what every stand-in SDK was told (Quillmark, Fernlink, Pingwell, Hivewall, Boardwalk), as a new run would.
void resetSDKRecords();

// The operations the stand-in SDKs were called with, across all of them, in the order they came
// ("Quillmark::appDidLaunch", "FLIdentityLink::registerIdentity", ...).
std::vector<std::string> recordedSDKCalls();

}  // namespace platform::detail
