/*
 * Maps each method to its wire name, in a switch without a default so that compilers can warn
 * about a missing case.
 */
#include "Network/HTTPMethod.h"

std::string_view methodName(HTTPMethod method) {
    switch (method) {
        case HTTPMethod::get: return "GET";
        case HTTPMethod::head: return "HEAD";
        case HTTPMethod::post: return "POST";
        case HTTPMethod::put: return "PUT";
        case HTTPMethod::patch: return "PATCH";
        case HTTPMethod::delete_: return "DELETE";
    }
    // Reached only by a value outside the enumeration.
    return "GET";
}
