/*
 * Guards one vector with one mutex and hands out copies, so that a later record or clear cannot
 * change what a reader already holds.
 */
#include "standin/RequestLog.h"

#include <algorithm>

namespace standin {

void RequestLog::record(RecordedRequest request) {
    {
        // The inner scope releases the lock before notifying, so a woken waiter need not block on
        // it again.
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(request));
    }
    recorded_.notify_all();
}

std::vector<RecordedRequest> RequestLog::all() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<RecordedRequest> RequestLog::of(Endpoint endpoint) const {
    std::lock_guard lock(mutex_);
    std::vector<RecordedRequest> matching;
    std::copy_if(requests_.begin(), requests_.end(), std::back_inserter(matching),
                 [endpoint](const RecordedRequest &request) { return request.endpoint == endpoint; });
    return matching;
}

void RequestLog::clear() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

bool RequestLog::waitFor(Endpoint endpoint, std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // The condition is checked before any waiting, so a count of 0 returns true at once; after a
    // timeout its last value is the result.
    return recorded_.wait_for(lock, timeout, [&] { return countOf(endpoint) >= count; });
}

std::size_t RequestLog::countOf(Endpoint endpoint) const {
    return static_cast<std::size_t>(std::count_if(
        requests_.begin(), requests_.end(), [endpoint](const auto &request) { return request.endpoint == endpoint; }));
}

}  // namespace standin
