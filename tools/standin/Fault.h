#pragma once

#include <optional>
#include <string>

namespace standin {

// A misbehaviour injected on one endpoint. A faulted request is recorded like any other; apart from `delay`, the
// server does not act on it (no order is created, no photo stored).
struct Fault {
    enum class Kind {
        delay,           // wait `seconds` of real time, then answer normally
        status,          // answer with `statusCode` and a JSON error object
        emptyBody,       // 200 with an empty body
        notJson,         // 200 with a body that is not JSON
        jsonArray,       // 200 with a JSON array instead of an object
        json,            // 200 with `body`, a reply of the endpoint's kind that the server itself never gives
        dropConnection,  // close the connection without answering
        noAnswer,        // hold the request without answering until the server stops, then close it
    };

    Kind kind = Kind::status;
    double seconds = 0;
    int statusCode = 500;
    std::string body;
    // How many more requests the fault applies to; absent: every request until it is removed.
    std::optional<int> remaining;

    static Fault delay(double seconds);
    static Fault status(int statusCode);
    static Fault emptyBody();
    static Fault notJson();
    static Fault jsonArray();
    static Fault json(std::string body);
    static Fault dropConnection();
    static Fault noAnswer();

    // The same fault, limited to the next `count` requests of its endpoint.
    Fault times(int count) const;
};

}  // namespace standin
