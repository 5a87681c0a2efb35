#pragma once

#include "Dispatch/DispatchTime.h"
#include "Network/TransportResult.h"

// Sees every request of a provider: just before it is sent (on the sender's thread) and when its result is handed
// to the completion (on the completion queue, before the completion runs).
class RequestPlugin {
public:
    virtual ~RequestPlugin() = default;
    virtual void willSend(const URLRequest& request) = 0;
    virtual void didReceive(const URLRequest& request, const TransportResult& result, TimeInterval duration) = 0;
};
