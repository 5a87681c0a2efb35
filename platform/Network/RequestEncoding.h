#pragma once

#include <string>
#include <vector>

#include "Network/RequestTarget.h"
#include "Network/URLRequest.h"

namespace platform::detail {

// Form encoding: "name=value" pairs joined by "&", in the parameters' order, names and values percent-encoded once
// (everything but A-Z a-z 0-9 - . _ ~ becomes %XX, so a blank is %20).
std::string formEncoded(const RequestParameters& parameters);

// A fresh random boundary for one multipart body.
std::string makeMultipartBoundary();
// A multipart/form-data body (RFC 7578) with `boundary`, which must not occur in any part.
std::vector<std::uint8_t> multipartBody(const std::vector<MultipartFormPart>& parts, const std::string& boundary);

struct PreparedRequest {
    URLRequest request;
    bool isUpload = false;
};

// The request a target describes, ready for a URLSession.
PreparedRequest prepareRequest(const RequestTarget& target);

}  // namespace platform::detail
