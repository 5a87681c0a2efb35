#pragma once

#include "Common/Network/ServerAPI.h"
#include "Common/Network/TrackingAPI.h"
#include "Network/RequestProvider.h"

// The app-wide providers, each made on first use (once, even when first used from two threads at the same time) and
// kept for the life of the process. Both have the default connection settings, deliver their completions on the
// main queue and log every request and result verbosely.
const RequestProvider<ServerAPI>& apiProvider();
const RequestProvider<TrackingAPI>& trackingProvider();
