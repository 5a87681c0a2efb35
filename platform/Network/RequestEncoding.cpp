/*
 * Turns a request target into a URL request. `prepareRequest` copies over method, address and
 * headers, then lets the kind of task decide where its parameters go: into the query, into a form
 * body, or into the query beside a multipart body. The form encoder serves both query and body, so
 * the two are escaped alike. Headers are copied before the task is handled, because the body
 * branches must be able to replace the target's Content-Type.
 */
#include "Network/RequestEncoding.h"

#include <cstdio>
#include <random>

namespace platform::detail {

namespace {

URL appendingQuery(const URL& url, const RequestParameters& parameters) {
    // Returning early keeps an address without parameters from gaining a bare "?".
    if (parameters.empty()) return url;
    const auto encoded = formEncoded(parameters);
    const auto& existing = url.query();
    // The existing query is kept and comes first: "a=1" with a parameter b of 2 becomes "a=1&b=2".
    // An empty query is treated like none, so that the result does not start with "&".
    return url.withQuery(existing && !existing->empty() ? *existing + "&" + encoded : encoded);
}

bool placesParametersInQuery(HTTPMethod method) {
    // The methods named here carry their parameters in the address; post, put and patch send them
    // as a form body.
    return method == HTTPMethod::get || method == HTTPMethod::head || method == HTTPMethod::delete_;
}

// Quoted parameter values of a part's header: a quote and line breaks are percent-encoded, as browsers do, so that a
// name can neither end the value early nor start a header of its own.
std::string quotedParameter(std::string_view value) {
    std::string text = "\"";
    for (const char character : value) {
        switch (character) {
            case '"': text += "%22"; break;
            case '\r': text += "%0D"; break;
            case '\n': text += "%0A"; break;
            default: text += character;
        }
    }
    return text + "\"";
}

void append(std::vector<std::uint8_t>& body, std::string_view text) {
    body.insert(body.end(), text.begin(), text.end());
}

}  // namespace

std::string formEncoded(const RequestParameters& parameters) {
    std::string encoded;
    for (const auto& [name, value] : parameters) {
        // Even a pair with empty name and value adds "=", so the text is empty only before the
        // first pair. For example, "a b" = "1" and "c" = "&" give "a%20b=1&c=%26".
        if (!encoded.empty()) encoded += '&';
        encoded += percentEncoded(name) + "=" + percentEncoded(value);
    }
    return encoded;
}

std::string makeMultipartBoundary() {
    std::random_device entropy;
    std::uniform_int_distribution<std::uint64_t> bits;
    // Two 64-bit numbers at 16 hex digits each, plus the terminating null. With 128 random bits
    // the boundary is not searched for in the parts; a match by chance is practically excluded.
    char random[33];
    std::snprintf(random, sizeof random, "%016llx%016llx", static_cast<unsigned long long>(bits(entropy)),
                  static_cast<unsigned long long>(bits(entropy)));
    return std::string("orvelle.boundary.") + random;
}

std::vector<std::uint8_t> multipartBody(const std::vector<MultipartFormPart>& parts, const std::string& boundary) {
    std::size_t size = 0;
    // 256 bytes a part is an estimate for its boundary and header lines. It only saves
    // reallocations: longer names still fit, as the body grows when needed.
    for (const auto& part : parts) size += part.data.size() + 256;
    std::vector<std::uint8_t> body;
    body.reserve(size + boundary.size() + 8);
    for (const auto& part : parts) {
        std::string header = "--" + boundary + "\r\nContent-Disposition: form-data; name=" + quotedParameter(part.name);
        if (part.fileName) header += "; filename=" + quotedParameter(*part.fileName);
        header += "\r\n";
        if (part.mimeType) header += "Content-Type: " + *part.mimeType + "\r\n";
        // The added line break makes the empty line that separates a part's header from its data.
        append(body, header + "\r\n");
        body.insert(body.end(), part.data.begin(), part.data.end());
        // This line break counts as part of the next boundary, not of the data, so a part's bytes
        // arrive unchanged even if they end in a line break of their own.
        append(body, "\r\n");
    }
    // The two trailing hyphens mark the end of the whole body; without them a server would go on
    // expecting parts.
    append(body, "--" + boundary + "--\r\n");
    return body;
}

PreparedRequest prepareRequest(const RequestTarget& target) {
    const auto method = target.method();
    auto task = target.task();
    PreparedRequest prepared{URLRequest(target.baseURL().appendingPathComponent(target.path()))};
    auto& request = prepared.request;
    request.httpMethod = method;
    request.allHTTPHeaderFields = target.headers();
    switch (task.kind) {
        case RequestTask::Kind::plain:
            break;
        case RequestTask::Kind::queryParameters:
            request.url = appendingQuery(request.url, task.parameters);
            break;
        case RequestTask::Kind::methodDependentParameters:
            if (placesParametersInQuery(method)) {
                request.url = appendingQuery(request.url, task.parameters);
            } else {
                append(request.httpBody, formEncoded(task.parameters));
                // `set` replaces a Content-Type from the target, which would otherwise misdescribe
                // the form body.
                request.allHTTPHeaderFields.set("Content-Type", "application/x-www-form-urlencoded; charset=utf-8");
            }
            break;
        case RequestTask::Kind::multipartUpload: {
            // Unlike the case above, parameters go into the query whatever the method is, since
            // the body is taken up by the parts.
            request.url = appendingQuery(request.url, task.parameters);
            const auto boundary = makeMultipartBoundary();
            request.httpBody = multipartBody(task.parts, boundary);
            // A message has one Content-Type, and only the multipart one names the boundary a server needs to find
            // the parts; so it replaces whatever Content-Type the target gives (targets that send JSON everywhere
            // name "application/json" here too). The target's other headers are kept.
            request.allHTTPHeaderFields.set("Content-Type", "multipart/form-data; boundary=" + boundary);
            prepared.isUpload = true;
            break;
        }
    }
    return prepared;
}

}  // namespace platform::detail
