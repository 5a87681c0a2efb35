/*
 * Shares one list of requests between threads: record adds to it and wakes the callers blocked in
 * waitFor, while readers take copies under the same mutex.
 */
#pragma once

#include "standin/RecordedRequest.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

namespace standin {

// Every request the server received, in arrival order, until cleared.
class RequestLog {
public:
    void record(RecordedRequest request);
    std::vector<RecordedRequest> all() const;
    std::vector<RecordedRequest> of(Endpoint endpoint) const;
    void clear();
    bool waitFor(Endpoint endpoint, std::size_t count, std::chrono::milliseconds timeout) const;

private:
    // Takes no lock itself: the caller must hold mutex_.
    std::size_t countOf(Endpoint endpoint) const;

    mutable std::mutex mutex_;
    mutable std::condition_variable recorded_;
    std::vector<RecordedRequest> requests_;
};

}  // namespace standin
