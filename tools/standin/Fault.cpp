#include "standin/Fault.h"

#include <utility>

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
Fault Fault::json(std::string body) {
    Fault fault = of(Kind::json);
    fault.body = std::move(body);
    return fault;
}

Fault Fault::dropConnection() { return of(Kind::dropConnection); }
Fault Fault::noAnswer() { return of(Kind::noAnswer); }

Fault Fault::times(int count) const {
    Fault fault = *this;
    fault.remaining = count;
    return fault;
}

}  // namespace standin
