#pragma once

#include "standin/Endpoint.h"
#include "standin/Fault.h"

#include <map>
#include <mutex>
#include <optional>

namespace standin {

// The faults injected per endpoint; each request takes the fault of its endpoint, if any, once.
class FaultTable {
public:
    void inject(Endpoint endpoint, Fault fault);
    void remove(Endpoint endpoint);
    void removeAll();
    std::optional<Fault> take(Endpoint endpoint);

private:
    std::mutex mutex_;
    std::map<Endpoint, Fault> faults_;
};

}  // namespace standin
