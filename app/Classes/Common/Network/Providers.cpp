#include "Common/Network/Providers.h"

#include "Dispatch/Lazy.h"
#include "Network/RequestLogger.h"

namespace {

template <class Target>
using SharedProvider = platform::Lazy<std::unique_ptr<RequestProvider<Target>>>;

template <class Target>
std::unique_ptr<RequestProvider<Target>> makeProvider() {
    return std::make_unique<RequestProvider<Target>>(
        std::vector<std::shared_ptr<RequestPlugin>>{std::make_shared<RequestLogger>()});
}

}  // namespace

// The providers are never destroyed: requests may still complete while the process exits, after the queues their
// completions go to are gone.
const RequestProvider<ServerAPI>& apiProvider() {
    static auto& provider = *new SharedProvider<ServerAPI>(makeProvider<ServerAPI>);
    return **provider;
}

const RequestProvider<TrackingAPI>& trackingProvider() {
    static auto& provider = *new SharedProvider<TrackingAPI>(makeProvider<TrackingAPI>);
    return **provider;
}
