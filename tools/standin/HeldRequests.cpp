/*
 * Ties one entry in the shared set of ports to the lifetime of a Hold, under the owner's mutex.
 */
#include "standin/HeldRequests.h"

namespace standin {

HeldRequests::Hold::Hold(HeldRequests &requests, int clientPort) : requests_(requests) {
    std::lock_guard lock(requests_.mutex_);
    // The iterator is kept because erasing by value would remove every entry with an equal port;
    // other insertions and erasures leave it valid.
    entry_ = requests_.ports_.insert(clientPort);
}

HeldRequests::Hold::~Hold() {
    std::lock_guard lock(requests_.mutex_);
    requests_.ports_.erase(entry_);
}

std::vector<int> HeldRequests::clientPorts() const {
    std::lock_guard lock(mutex_);
    return {ports_.begin(), ports_.end()};
}

}  // namespace standin
