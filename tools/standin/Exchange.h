#pragma once

#include "standin/Endpoint.h"
#include "standin/Incoming.h"
#include "standin/RecordedRequest.h"
#include "standin/Reply.h"
#include "standin/Services.h"

#include <httplib.h>

#include <functional>
#include <string>
#include <vector>

namespace standin {

using Action = std::function<Reply(const Incoming &)>;

// Serves one request: records it, waits out the latency, applies the endpoint's fault if any, and otherwise answers
// with what the action replies.
void serveExchange(Services &services, Endpoint endpoint, const Action &action, const httplib::Request &request,
                   httplib::Response &response, std::vector<RecordedPart> parts = {}, std::string body = {});

}  // namespace standin
