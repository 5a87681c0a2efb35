#pragma once

#include <cstddef>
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
        dropConnection,  // close the connection without answering
        noAnswer,        // hold the request without answering until the server stops, then close it
        reply,           // 200 with `body`, a JSON text of the test's own choosing
        otherShape,      // 200 with a JSON object of another shape: the replies' keys, each with a value of a wrong type
        resetMidBody,    // 200 with a Content-Length, half of the body, then the connection reset
        hugeBody,        // 200 with a JSON object `bytes` long (100 MB by default), streamed as it is sent
    };

    Kind kind = Kind::status;
    double seconds = 0;
    int statusCode = 500;
    std::string body;
    std::size_t bytes = 0;
    // How many more requests the fault applies to; absent: every request until it is removed.
    std::optional<int> remaining;

    static Fault delay(double seconds);
    static Fault status(int statusCode);
    static Fault emptyBody();
    static Fault notJson();
    static Fault jsonArray();
    static Fault dropConnection();
    static Fault noAnswer();
    // A reply the server would not give on its own (say, a finish reply with two error texts).
    static Fault reply(std::string jsonBody);
    static Fault otherShape();
    static Fault resetMidBody();
    static Fault hugeBody(std::size_t bytes = 100 * 1000 * 1000);

    // The same fault, limited to the next `count` requests of its endpoint.
    Fault times(int count) const;
};

}  // namespace standin
