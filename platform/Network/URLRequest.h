#pragma once

#include <cstdint>
#include <vector>

#include "Dispatch/DispatchTime.h"
#include "Foundation/URL.h"
#include "Network/HTTPHeaders.h"
#include "Network/HTTPMethod.h"

// One HTTP request as the platform's loading system takes it.
struct URLRequest {
    // The platform keeps no HTTP cache, so the protocol's own policy is the one there is: every load goes to the
    // network. The raw value is the platform's.
    enum class CachePolicy { useProtocolCachePolicy = 0 };

    explicit URLRequest(URL url_, CachePolicy cachePolicy_ = CachePolicy::useProtocolCachePolicy,
                        TimeInterval timeoutInterval_ = 60)
        : url(std::move(url_)), cachePolicy(cachePolicy_), timeoutInterval(timeoutInterval_) {}

    URL url;
    HTTPMethod httpMethod = HTTPMethod::get;
    HTTPHeaders allHTTPHeaderFields;
    std::vector<std::uint8_t> httpBody;
    CachePolicy cachePolicy;
    // The longest time the request may go without any progress (connecting, sending or receiving) before it fails
    // as timed out; counted on the current clock.
    TimeInterval timeoutInterval;
};
