/*
 * Takes the ports from the shared transfer engine, so callers need not include its header.
 */
#include "Network/ConnectedRequests.h"

#include "Network/TransferEngine.h"

namespace platform {

std::vector<int> connectedRequestPorts() { return detail::TransferEngine::shared().connectedPorts(); }

}  // namespace platform
