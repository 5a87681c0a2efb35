/*
 * Keeps at most one fault per endpoint behind a mutex, so that threads can take faults while
 * another injects or removes them.
 */
#include "standin/FaultTable.h"

namespace standin {

void FaultTable::inject(Endpoint endpoint, Fault fault) {
    std::lock_guard lock(mutex_);
    // Storing a spent limit would let take() count it below zero, past the test that erases it.
    if (fault.remaining && *fault.remaining <= 0) {
        faults_.erase(endpoint);
        return;
    }
    faults_.insert_or_assign(endpoint, fault);
}

void FaultTable::remove(Endpoint endpoint) {
    std::lock_guard lock(mutex_);
    faults_.erase(endpoint);
}

void FaultTable::removeAll() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::optional<Fault> FaultTable::take(Endpoint endpoint) {
    std::lock_guard lock(mutex_);
    auto found = faults_.find(endpoint);
    if (found == faults_.end()) return std::nullopt;
    Fault fault = found->second;
    // With a limit of 2, the first take leaves 1 and the second reaches 0 and erases the entry,
    // hence the copy made beforehand.
    if (found->second.remaining && --*found->second.remaining == 0) faults_.erase(found);
    return fault;
}

}  // namespace standin
