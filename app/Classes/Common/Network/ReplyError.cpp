/*
 * Words each kind of refusal as one sentence; only a decoding error adds its `reason`.
 */
#include "Common/Network/ReplyError.h"

std::string ReplyError::description() const {
    switch (kind) {
        case Kind::statusCode:
            return "The server answered with status " + std::to_string(response.statusCode);
        case Kind::jsonDecoding:
            return "The reply is not JSON: " + reason;
        case Kind::jsonMapping:
            return "The reply is JSON but not an object";
    }
    // Reached only if `kind` holds none of the three enumerators.
    return {};
}
