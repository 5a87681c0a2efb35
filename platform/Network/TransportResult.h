#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Foundation/URL.h"
#include "Network/HTTPHeaders.h"
#include "Network/URLRequest.h"

// What came back from the server, whatever its status code.
struct HTTPResponse {
    int statusCode = 0;
    HTTPHeaders headers;
    std::vector<std::uint8_t> body;
    // The request as it was sent.
    std::shared_ptr<const URLRequest> request;
    // Where the response came from, after redirections.
    URL url;
};

enum class TransportErrorKind { timedOut, cannotConnect, cancelled, nameNotResolved, tlsFailure, other };

// The request failed to go out or no response arrived.
struct TransportError {
    TransportErrorKind kind = TransportErrorKind::other;
    std::string message;

    std::string description() const;
};

std::string_view kindName(TransportErrorKind kind);

using TransportResult = std::variant<HTTPResponse, TransportError>;
