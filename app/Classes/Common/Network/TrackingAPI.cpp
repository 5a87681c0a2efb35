/*
 * Places the start-up request under "step/" of the server root, to which its path is added.
 */
#include "Common/Network/TrackingAPI.h"

#include "Common/Network/ServerConfiguration.h"

URL TrackingAPI::baseURL() const { return serverRoot().appendingPathComponent("step/"); }
