#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/URL.h"
#include "Network/HTTPHeaders.h"
#include "Network/HTTPMethod.h"

// Parameters by name. They are encoded in the map's order: names in ascending byte order.
using RequestParameters = std::map<std::string, std::string>;

// One part of a multipart/form-data body.
struct MultipartFormPart {
    std::vector<std::uint8_t> data;
    std::string name;
    std::optional<std::string> fileName;
    std::optional<std::string> mimeType;
};

// What a request carries besides its address, method and headers.
struct RequestTask {
    enum class Kind {
        plain,                      // nothing
        queryParameters,            // the parameters, always in the URL query
        methodDependentParameters,  // in the query for GET, HEAD and DELETE, else a form-encoded body
        multipartUpload,            // the parts as a multipart body, the parameters in the query
    };

    static RequestTask plain() { return {Kind::plain, {}, {}}; }
    static RequestTask queryParameters(RequestParameters parameters) {
        return {Kind::queryParameters, std::move(parameters), {}};
    }
    static RequestTask methodDependentParameters(RequestParameters parameters) {
        return {Kind::methodDependentParameters, std::move(parameters), {}};
    }
    static RequestTask multipartUpload(std::vector<MultipartFormPart> parts, RequestParameters queryParameters = {}) {
        return {Kind::multipartUpload, std::move(queryParameters), std::move(parts)};
    }

    Kind kind;
    RequestParameters parameters;
    std::vector<MultipartFormPart> parts;
};

// Says how one kind of request goes on the wire. The address is the base URL with the path appended as one path
// component, unescaped; an empty path leaves the base URL as it is, without even a "/".
class RequestTarget {
public:
    virtual ~RequestTarget() = default;
    virtual URL baseURL() const = 0;
    virtual std::string path() const = 0;
    virtual HTTPMethod method() const = 0;
    virtual RequestTask task() const = 0;
    virtual HTTPHeaders headers() const = 0;
};
