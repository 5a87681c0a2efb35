/*
 * Splits URL text into its parts and builds new URLs from them. fromString is the checked
 * entrance: it tests the characters, runs the constructor and refuses a bad port. fileURL,
 * appendingPathComponent and withQuery compose new text and hand it to the same constructor
 * without those checks. fileURL escapes its path itself, while the other two expect text that is
 * already escaped where needed.
 */
#include "Foundation/URL.h"

#include <array>
#include <charconv>

namespace {

bool isHexDigit(char character) {
    return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'f') ||
           (character >= 'A' && character <= 'F');
}

bool isUnreserved(char character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') ||
           (character >= '0' && character <= '9') || character == '-' || character == '.' || character == '_' ||
           character == '~';
}

// Unreserved and reserved characters of the generic syntax, plus complete percent escapes.
bool hasOnlyURICharacters(std::string_view text) {
    constexpr std::string_view reserved = ":/?#[]@!$&'()*+,;=";
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        if (character == '%') {
            if (index + 2 >= text.size() || !isHexDigit(text[index + 1]) || !isHexDigit(text[index + 2])) {
                return false;
            }
            index += 2;
        } else if (!isUnreserved(character) && reserved.find(character) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

// Needs a character that isHexDigit accepts; anything else falls through to the last line and
// gives a meaningless number.
int hexValue(char character) {
    if (character >= '0' && character <= '9') return character - '0';
    if (character >= 'a' && character <= 'f') return character - 'a' + 10;
    return character - 'A' + 10;
}

}  // namespace

std::optional<URL> URL::fromString(std::string_view text) {
    if (text.empty() || !hasOnlyURICharacters(text)) return std::nullopt;
    URL url{std::string(text)};
    // A constructor cannot return none, so it leaves this flag for fromString to read.
    if (url.malformedPort_) return std::nullopt;
    return url;
}

URL::URL(std::string text) : text_(std::move(text)) {
    // Splits as RFC 3986, appendix B does: scheme up to the first ':' that comes before any of "/?#", authority
    // after "//" up to the next of "/?#", then path, "?" query and "#" fragment.
    std::string_view rest = text_;
    // The fragment is cut first because it may hold '?', and the query next because it may hold
    // ':' and '/'. In "a#b?c" the fragment is "b?c" and there is no query.
    if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
        fragment_ = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
    }
    if (const auto question = rest.find('?'); question != std::string_view::npos) {
        query_ = std::string(rest.substr(question + 1));
        rest = rest.substr(0, question);
    }
    // A '/' before the first ':' means the colon belongs to the path: "a/b:c" has no scheme. A
    // colon at the very start gives none either.
    if (const auto colon = rest.find_first_of(":/"); colon != std::string_view::npos && colon > 0 &&
                                                      rest[colon] == ':') {
        scheme_ = std::string(rest.substr(0, colon));
        rest.remove_prefix(colon + 1);
    }
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        // '?' and '#' are already cut off, so only '/' can end the authority.
        const auto slash = rest.find('/');
        authority_ = std::string(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    }
    path_ = std::string(rest);
    if (!authority_) return;
    std::string_view hostAndPort = *authority_;
    if (const auto at = hostAndPort.rfind('@'); at != std::string_view::npos) hostAndPort.remove_prefix(at + 1);
    // Colons inside the brackets of an IPv6 address do not start a port. In "[::1]:80" the last
    // ']' is at 4 and the last ':' at 5, so the port is 80 and the host keeps its brackets;
    // "[::1]" has no port.
    const auto closingBracket = hostAndPort.rfind(']');
    const auto colon = hostAndPort.rfind(':');
    if (colon != std::string_view::npos && (closingBracket == std::string_view::npos || colon > closingBracket)) {
        const auto portText = hostAndPort.substr(colon + 1);
        if (!portText.empty()) {
            // Unsigned, so that a sign is refused: a port is digits alone.
            unsigned port = 0;
            const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
            // from_chars stops at the first non-digit and still reports success, so "80a" is
            // caught by comparing the end.
            malformedPort_ = error != std::errc() || end != portText.data() + portText.size() || port > 65535;
            port_ = int(port);
        }
        hostAndPort = hostAndPort.substr(0, colon);
    }
    host_ = std::string(hostAndPort);
}

URL URL::fileURL(const std::filesystem::path& path) {
    std::string encoded;
    for (const char character : std::filesystem::absolute(path).lexically_normal().string()) {
        encoded += character == '/' ? std::string("/") : percentEncoded(std::string_view(&character, 1));
    }
    return URL("file://" + encoded);
}

std::filesystem::path URL::filePath() const { return percentDecoded(path_); }

// An authority, query or fragment that is present but empty keeps its delimiter, so a trailing "?"
// survives being split off and put back.
std::string URL::compose(std::string_view scheme, const std::optional<std::string>& authority, std::string_view path,
                         const std::optional<std::string>& query, const std::optional<std::string>& fragment) {
    std::string text;
    if (!scheme.empty()) text.append(scheme).append(":");
    if (authority) text.append("//").append(*authority);
    text.append(path);
    if (query) text.append("?").append(*query);
    if (fragment) text.append("#").append(*fragment);
    return text;
}

URL URL::appendingPathComponent(std::string_view component) const {
    if (component.empty()) return *this;
    std::string path = path_;
    if (!path.ends_with('/')) path += '/';
    path.append(component);
    // Recomposing puts the component before the query: "b" added to "/a?x=1" gives "/a/b?x=1".
    return URL(compose(scheme_, authority_, path, query_, fragment_));
}

URL URL::withQuery(std::string_view query) const {
    return URL(compose(scheme_, authority_, path_, std::string(query), fragment_));
}

std::string percentEncoded(std::string_view text) {
    static constexpr std::array<char, 16> digits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                    '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string encoded;
    encoded.reserve(text.size());
    for (const char character : text) {
        if (isUnreserved(character)) {
            encoded += character;
            continue;
        }
        // char may be signed; without the cast a byte such as 0xC3 could shift as a negative
        // number and index outside digits.
        const auto byte = static_cast<unsigned char>(character);
        encoded += '%';
        encoded += digits[byte >> 4];
        encoded += digits[byte & 0x0F];
    }
    return encoded;
}

std::string percentDecoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        // Incomplete escapes are copied as they stand. Each escape is decoded once, because index
        // skips its digits: "%2541" becomes "%41", not "A".
        if (text[index] == '%' && index + 2 < text.size() && isHexDigit(text[index + 1]) &&
            isHexDigit(text[index + 2])) {
            decoded += static_cast<char>(hexValue(text[index + 1]) * 16 + hexValue(text[index + 2]));
            index += 2;
        } else {
            decoded += text[index];
        }
    }
    return decoded;
}
