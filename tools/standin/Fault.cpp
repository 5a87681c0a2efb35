/*
 * Builds the descriptions of faults: a factory starts from a Fault with only its kind set, then
 * fills in the one field that kind uses, if it has one. No request limit is set until times() is
 * applied, as in Fault::status(503).times(2).
 */
#include "standin/Fault.h"

namespace standin {

namespace {
Fault of(Fault::Kind kind) {
    Fault fault;
    fault.kind = kind;
    return fault;
}
}  // namespace

Fault Fault::delay(double seconds) {
    Fault fault = of(Kind::delay);
    fault.seconds = seconds;
    return fault;
}

Fault Fault::status(int statusCode) {
    Fault fault = of(Kind::status);
    fault.statusCode = statusCode;
    return fault;
}

Fault Fault::emptyBody() { return of(Kind::emptyBody); }
Fault Fault::notJson() { return of(Kind::notJson); }
Fault Fault::jsonArray() { return of(Kind::jsonArray); }
Fault Fault::dropConnection() { return of(Kind::dropConnection); }
Fault Fault::noAnswer() { return of(Kind::noAnswer); }

Fault Fault::reply(std::string jsonBody) {
    Fault fault = of(Kind::reply);
    fault.body = std::move(jsonBody);
    return fault;
}

Fault Fault::otherShape() { return of(Kind::otherShape); }
Fault Fault::resetMidBody() { return of(Kind::resetMidBody); }

Fault Fault::hugeBody(std::size_t bytes) {
    Fault fault = of(Kind::hugeBody);
    fault.bytes = bytes;
    return fault;
}

// Works on a copy, so one fault can be the base for several limits. The count is not checked here:
// FaultTable::inject treats zero or less as a removal.
Fault Fault::times(int count) const {
    Fault fault = *this;
    fault.remaining = count;
    return fault;
}

}  // namespace standin
