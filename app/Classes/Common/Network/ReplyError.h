#pragma once

#include <string>

#include "Network/TransportResult.h"

// Why a response that arrived was refused. A request that failed to go out, or got no response, is rejected with its
// TransportError instead, so the four kinds of failure stay apart.
struct ReplyError {
    enum class Kind {
        statusCode,   // the status is outside 200 to 299; the body was not read
        jsonDecoding, // the body is empty or not JSON
        jsonMapping,  // the body is JSON but not an object
    };

    Kind kind;
    HTTPResponse response;
    // What the JSON reader said, for a decoding error.
    std::string reason;

    std::string description() const;
};
