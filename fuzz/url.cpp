// Addresses as they arrive in replies and settings: any text either is refused or becomes a URL whose text reads
// back as the same parts, and which the app can extend with a path component or a query.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Foundation/URL.h"

namespace {

bool sameParts(const URL& left, const URL& right) {
    return left.absoluteString() == right.absoluteString() && left.scheme() == right.scheme() &&
           left.host() == right.host() && left.port() == right.port() && left.path() == right.path() &&
           left.query() == right.query() && left.fragment() == right.fragment();
}

// The text of `url` must read back as a URL with the same parts.
URL readBack(const URL& url) {
    const auto again = URL::fromString(url.absoluteString());
    if (!again || !sameParts(url, *again)) std::abort();
    return *again;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (percentDecoded(percentEncoded(text)) != text) std::abort();
    percentDecoded(text);

    const auto url = URL::fromString(text);
    if (!url) return 0;
    readBack(*url);
    const auto appended = readBack(url->appendingPathComponent("photo.jpg"));
    if (!appended.path().ends_with("/photo.jpg")) std::abort();
    if (readBack(url->withQuery("device_id=1")).query() != "device_id=1") std::abort();
    if (url->isFileURL()) url->filePath();
    return 0;
}
