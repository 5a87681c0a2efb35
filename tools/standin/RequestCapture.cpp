/*
 * Turns an httplib request into a RecordedRequest in steps that must keep their order.
 * preferMultipartContentType runs before the body is read, because readBody asks httplib whether
 * the request is a form and httplib judges by the Content-Type header. readBody then drains the
 * connection into parts or plain bytes, and capture joins these with the method, target, query and
 * headers.
 */
#include "standin/RequestCapture.h"

#include <algorithm>
#include <cctype>

namespace standin {

namespace {

// cpp-httplib adds the connection's addresses to the request headers; they are not what the client sent.
bool addedByTheServer(const std::string &name) {
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

// rfind from position 0 tests only the start, so parameters such as the boundary may follow the
// type.
bool isMultipart(const std::string &contentType) { return contentType.rfind("multipart/form-data", 0) == 0; }

// A request says how long its body is by Content-Length or by chunked transfer coding; one that says neither has no
// body (RFC 9112, 6.3). cpp-httplib would instead read until the client closes or its read timeout ends.
bool hasBody(const httplib::Request &request) {
    if (request.has_header("Content-Length")) return true;
    auto [first, last] = request.headers.equal_range("Transfer-Encoding");
    return std::any_of(first, last, [](const auto &header) {
        // Works on a lowercased copy, since coding names ignore letter case; "gzip, Chunked"
        // counts as chunked too.
        std::string coding = header.second;
        std::transform(coding.begin(), coding.end(), coding.begin(), [](unsigned char c) { return std::tolower(c); });
        return coding.find("chunked") != std::string::npos;
    });
}

}  // namespace

void preferMultipartContentType(httplib::Request &request) {
    auto [first, last] = request.headers.equal_range("Content-Type");
    if (first == last || isMultipart(first->second)) return;
    auto multipart = std::find_if(first, last, [](const auto &header) { return isMultipart(header.second); });
    if (multipart == last) return;
    // The values are copied out before the erase, which invalidates the iterators. With
    // application/json sent before multipart/form-data, the list becomes multipart/form-data,
    // application/json.
    std::vector<std::string> values{multipart->second};
    for (auto it = first; it != last; ++it) {
        if (it != multipart) values.push_back(it->second);
    }
    request.headers.erase(first, last);
    for (const std::string &value : values) request.headers.emplace("Content-Type", value);
}

std::vector<RecordedPart> readBody(const httplib::Request &request, const httplib::ContentReader &reader,
                                   std::string &body) {
    std::vector<RecordedPart> parts;
    if (!hasBody(request)) return parts;
    if (request.is_multipart_form_data()) {
        reader(
            [&](const httplib::MultipartFormData &part) {
                // Called once as each part begins, before its content, so that parts.back() below
                // is the part being read.
                parts.push_back({part.name, part.filename, part.content_type, {}});
                return true;
            },
            [&](const char *data, std::size_t length) {
                // Content may come in several chunks, hence the append; returning false from a
                // callback would break off the read.
                parts.back().bytes.append(data, length);
                return true;
            });
    } else {
        reader([&](const char *data, std::size_t length) {
            body.append(data, length);
            return true;
        });
    }
    return parts;
}

RecordedRequest capture(const httplib::Request &request, Endpoint endpoint, std::vector<RecordedPart> parts,
                        std::string body) {
    RecordedRequest recorded;
    recorded.endpoint = endpoint;
    recorded.method = request.method;
    recorded.host = request.get_header_value("Host");
    recorded.path = request.path;
    recorded.target = request.target;
    recorded.query.assign(request.params.begin(), request.params.end());
    std::copy_if(request.headers.begin(), request.headers.end(), std::back_inserter(recorded.headers),
                 [](const auto &header) { return !addedByTheServer(header.first); });
    // Handlers that do not use readBody pass an empty body, and then whatever httplib itself
    // stored in the request is recorded.
    recorded.body = body.empty() ? request.body : std::move(body);
    recorded.parts = std::move(parts);
    return recorded;
}

}  // namespace standin
