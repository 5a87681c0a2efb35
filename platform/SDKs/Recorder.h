#pragma once

#include <functional>
#include <mutex>

namespace platform::detail {

// Makes resetSDKRecords reach a recorder.
void registerRecorder(std::function<void()> reset);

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
    template <class Change>
    void update(Change&& change) {
        std::lock_guard lock(mutex_);
        change(record_);
    }
    void reset() {
        std::lock_guard lock(mutex_);
        record_ = {};
    }

private:
    mutable std::mutex mutex_;
    Record record_;
};

// Forgets what every stand-in SDK was told (Quillmark, Fernlink, Pingwell, Hivewall, Boardwalk), as a new run would.
void resetSDKRecords();

}  // namespace platform::detail
