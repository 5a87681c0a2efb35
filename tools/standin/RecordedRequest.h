#pragma once

#include "standin/Endpoint.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace standin {

// One part of a multipart form upload, as it arrived.
struct RecordedPart {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string bytes;
};

// One request as the server received it, recorded before any latency or fault applies.
struct RecordedRequest {
    Endpoint endpoint = Endpoint::unknown;
    std::string method;
    std::string host;                                          // the Host header, port included ("s2.localhost:40123")
    std::string path;                                          // without the query, percent-decoded
    std::string target;                                        // the request target exactly as sent, query included
    std::vector<std::pair<std::string, std::string>> query;    // decoded names and values
    std::vector<std::pair<std::string, std::string>> headers;  // names as sent
    std::string body;                                          // the body of a request that is not a multipart upload
    std::vector<RecordedPart> parts;                           // the parts of a multipart upload, in arrival order

    // The first value of a query parameter, absent when the parameter is not there.
    std::optional<std::string> queryValue(std::string_view name) const;
    // Every value of a header, names compared without regard to letter case.
    std::vector<std::string> headerValues(std::string_view name) const;
};

}  // namespace standin
