/*
 * Puts transport errors into words: a fixed phrase for the kind, followed by the error's own
 * message if it has one.
 */
#include "Network/TransportResult.h"

std::string_view kindName(TransportErrorKind kind) {
    switch (kind) {
        case TransportErrorKind::timedOut: return "timed out";
        case TransportErrorKind::cannotConnect: return "cannot connect";
        case TransportErrorKind::cancelled: return "cancelled";
        case TransportErrorKind::nameNotResolved: return "name not resolved";
        case TransportErrorKind::tlsFailure: return "TLS failure";
        case TransportErrorKind::other: return "transport failure";
    }
    // Reached only by a value that is none of the enumerators, as each of those returns above.
    return "transport failure";
}

std::string TransportError::description() const {
    std::string text(kindName(kind));
    if (!message.empty()) text.append(": ").append(message);
    return text;
}
