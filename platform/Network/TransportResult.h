#pragma once

#include <cstddef>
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

// The longest reply body a request takes in, in bytes; a longer reply fails as a transport error (of kind `other`)
// without being read whole. Replies are held in memory and decoded on the completion queue, which is often the main
// one, so an unbounded body (a misbehaving server or proxy) would otherwise exhaust memory and freeze the screen; the
// largest replies, photos, are a few megabytes.
inline constexpr std::size_t longestReplyBody = 32 * 1024 * 1024;

enum class TransportErrorKind { timedOut, cannotConnect, cancelled, nameNotResolved, tlsFailure, other };

// The request failed to go out or no response arrived.
struct TransportError {
    TransportErrorKind kind = TransportErrorKind::other;
    std::string message;

    std::string description() const;
};

std::string_view kindName(TransportErrorKind kind);

using TransportResult = std::variant<HTTPResponse, TransportError>;
