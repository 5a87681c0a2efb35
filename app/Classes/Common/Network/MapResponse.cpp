/*
 * Judges a transport result in a fixed order, transport error, status, JSON syntax, then JSON
 * type, and returns at the first check that fails.
 */
#include "Common/Network/MapResponse.h"

#include <span>

std::variant<JSONValue, platform::Error> replyObject(const TransportResult& result) {
    if (const auto* failure = std::get_if<TransportError>(&result)) return platform::Error(*failure);
    const auto& response = std::get<HTTPResponse>(result);
    if (response.statusCode < 200 || response.statusCode > 299) {
        return platform::Error(ReplyError{ReplyError::Kind::statusCode, response, {}});
    }
    auto parsed = JSONValue::parse(std::span<const std::uint8_t>(response.body));
    if (const auto* failure = std::get_if<JSONParseError>(&parsed)) {
        return platform::Error(ReplyError{ReplyError::Kind::jsonDecoding, response, failure->message});
    }
    auto& value = std::get<JSONValue>(parsed);
    // An array, a number or null parses without error but has no keys to map, so "[{}]" is refused
    // here and not as a decoding error.
    if (!value.isObject()) return platform::Error(ReplyError{ReplyError::Kind::jsonMapping, response, {}});
    return std::move(value);
}
