/*
 * Describes each request and its outcome as text and hands it to the output function given at
 * construction. The helpers shorten or mask what they print: user information in addresses and the
 * values of certain headers are replaced, and bodies that are long or not text are reduced to
 * their size. The response entry repeats the method and address, so it can be matched with its
 * request when several are in flight.
 */
#include "Network/RequestLogger.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "Core/Log.h"

namespace {

// The names of these headers are still printed; only their values are replaced. To hide another
// header, add it here; case does not matter.
constexpr std::array sensitiveHeaders = {"Authorization", "Proxy-Authorization", "Cookie", "Set-Cookie"};
constexpr std::string_view redacted = "<redacted>";

// The URL with any user information (name, password) replaced.
std::string printableURL(const URL& url) {
    std::string text = url.absoluteString();
    const auto authorityStart = text.find("//");
    if (authorityStart == std::string::npos) return text;
    // User information can stand only before the first slash, question mark or hash after the
    // "//", so an @ in the path or query must not be taken for its end.
    const auto authorityEnd = text.find_first_of("/?#", authorityStart + 2);
    // Searching backwards finds the last @ of that section, so a password that itself contains an
    // @ is replaced whole.
    const auto at = text.rfind('@', authorityEnd == std::string::npos ? text.size() : authorityEnd);
    // With no @ in the section, the search may run on to one before the "//"; that is no user
    // information either.
    if (at == std::string::npos || at < authorityStart) return text;
    return text.replace(authorityStart + 2, at - authorityStart - 2, redacted);
}

std::string printableHeaders(const HTTPHeaders& headers) {
    std::string text;
    for (const auto& [name, value] : headers.fields()) {
        const bool sensitive = std::ranges::any_of(sensitiveHeaders, [&](std::string_view hidden) {
            return HTTPHeaders::sameName(name, hidden);
        });
        text.append(text.empty() ? "" : ", ").append(name).append(": ").append(sensitive ? redacted : value);
    }
    return "[" + text + "]";
}

// The length of the UTF-8 sequence that starts `text`, or 0 when it does not start with one.
std::size_t utf8SequenceLength(std::string_view text) {
    // Reads the first byte unchecked, so `text` must not be empty; the loop in `printableBody`
    // ensures that.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    // The lead byte's high bits give the length. For the bytes C3 A9, C3 >> 5 is 6, so the length
    // is 2, and A9 >> 6 is 2, the mark of a continuation byte.
    if (lead < 0x80) {
        length = 1;
    } else if ((lead >> 5) == 0x6) {
        length = 2;
    } else if ((lead >> 4) == 0xE) {
        length = 3;
    } else if ((lead >> 3) == 0x1E) {
        length = 4;
    }
    // Covers a stray continuation byte as well as a sequence cut off by the end of the text.
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t index = 1; index < length; ++index) {
        if ((static_cast<unsigned char>(text[index]) >> 6) != 0x2) return 0;
    }
    return length;
}

// Short text goes on the line with its line breaks escaped; anything else is only counted.
std::string printableBody(const std::vector<std::uint8_t>& body) {
    if (body.empty()) return "no body";
    const std::string_view text(reinterpret_cast<const char*>(body.data()), body.size());
    std::string printed;
    bool isText = true;
    for (std::size_t index = 0; index < text.size() && isText;) {
        const auto length = utf8SequenceLength(text.substr(index));
        const char character = text[index];
        // Control characters other than line breaks and tab mean binary data. A length of 0 must
        // end the loop through `isText`, since the index would not advance.
        if (length == 0 || (length == 1 && static_cast<unsigned char>(character) < 0x20 && character != '\n' &&
                            character != '\r' && character != '\t') || character == 0x7F) {
            isText = false;
        } else if (character == '\n') {
            printed += "\\n";
        } else if (character == '\r') {
            printed += "\\r";
        } else {
            // Copies the whole sequence at once, so that a multi-byte character is never split.
            printed.append(text.substr(index, length));
        }
        index += length;
    }
    const auto size = std::to_string(body.size()) + " bytes";
    if (!isText) return "body of " + size + " of binary data";
    // Tested after the scan, so that a long body is still reported correctly as text or binary. A
    // body of exactly the longest size is printed.
    if (body.size() > RequestLogger::longestPrintedBody) return "body of " + size + " of text";
    return "body of " + size + ": " + printed;
}

std::string duration(TimeInterval seconds) {
    char text[32];
    // Fixed to milliseconds: 0.25 gives "0.250 s".
    std::snprintf(text, sizeof text, "%.3f s", seconds);
    return text;
}

}  // namespace

RequestLogger::RequestLogger(std::function<void(std::string_view)> output) : output_(std::move(output)) {}

std::function<void(std::string_view)> RequestLogger::defaultOutput() {
    return [](std::string_view line) { platform::Console::print(line); };
}

void RequestLogger::willSend(const URLRequest& request) {
    output_("Request: " + std::string(methodName(request.httpMethod)) + " " + printableURL(request.url) +
            " headers " + printableHeaders(request.allHTTPHeaderFields) + " " + printableBody(request.httpBody));
}

void RequestLogger::didReceive(const URLRequest& request, const TransportResult& result, TimeInterval seconds) {
    const auto subject = std::string(methodName(request.httpMethod)) + " " + printableURL(request.url) + " in " +
                         duration(seconds);
    // A result holds either an error or a response. A failure has no status, headers or body to
    // print, so its entry ends with the subject, and `std::get` below cannot meet an error.
    if (const auto* error = std::get_if<TransportError>(&result)) {
        return output_("Response: failed (" + error->description() + ") " + subject);
    }
    const auto& response = std::get<HTTPResponse>(result);
    output_("Response: " + std::to_string(response.statusCode) + " " + subject + " headers " +
            printableHeaders(response.headers) + " " + printableBody(response.body));
}
