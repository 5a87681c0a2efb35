#pragma once

#include <vector>

namespace platform {

// The local ports of the connections that the process's requests in flight use now (one a connected request). A
// test's driver matches them with the client ports of the requests its server holds unanswered on purpose.
std::vector<int> connectedRequestPorts();

}  // namespace platform
