#pragma once

#include <mutex>
#include <set>
#include <vector>

namespace standin {

// The requests a noAnswer fault holds now, by the client port of their connections, so that a test's driver can tell
// them from replies on their way. Safe from any thread.
class HeldRequests {
public:
    // Counts a request among the held ones while it lives.
    class Hold {
    public:
        Hold(HeldRequests &requests, int clientPort);
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        HeldRequests &requests_;
        std::multiset<int>::iterator entry_;
    };

    std::vector<int> clientPorts() const;

private:
    mutable std::mutex mutex_;
    std::multiset<int> ports_;
};

}  // namespace standin
