#include "Network/Transfer.h"

#include <algorithm>
#include <string_view>

#include "Core/FatalError.h"
#include "Network/NetworkSettings.h"

namespace platform::detail {

namespace {

TransportErrorKind kindOf(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return TransportErrorKind::timedOut;
        case CURLE_COULDNT_CONNECT:
            return TransportErrorKind::cannotConnect;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return TransportErrorKind::nameNotResolved;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_UNSUPPORTED_PROTOCOL:  // plain HTTP while only HTTPS is allowed: no secure connection
            return TransportErrorKind::tlsFailure;
        default:
            return TransportErrorKind::other;
    }
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

Transfer::Transfer(Id id, std::shared_ptr<const URLRequest> request, Finish finish)
    : id_(id),
      request_(std::move(request)),
      finish_(std::move(finish)),
      handle_(curl_easy_init()),
      clock_(Clock::current()),
      lastActivity_(clock_->now()) {
    if (!handle_) fatalError("libcurl could not make a transfer handle");
    configure();
}

Transfer::~Transfer() {
    curl_easy_cleanup(handle_);
    curl_slist_free_all(headerList_);
}

Transfer& Transfer::of(CURL* handle) {
    void* transfer = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
    return *static_cast<Transfer*>(transfer);
}

void Transfer::configure() {
    CURL* h = handle_;
    curl_easy_setopt(h, CURLOPT_PRIVATE, this);
    curl_easy_setopt(h, CURLOPT_URL, request_->url.absoluteString().c_str());
    const char* protocols = Settings::shared().value(plainHttpSetting) == "on" ? "http,https" : "https";
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 16L);
    curl_easy_setopt(h, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_2TLS));
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // The extra file joins the system's directory of authorities, which stays in use (CURLOPT_CAPATH is left alone).
    if (const auto caFile = Settings::shared().value(caFileSetting); !caFile.empty()) {
        curl_easy_setopt(h, CURLOPT_CAINFO, caFile.c_str());
    }
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText_.data());
    // Refuses an announced length at once; a body of unannounced length is stopped in receiveBody.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(longestReplyBody));

    const auto method = methodName(request_->httpMethod);
    if (request_->httpMethod == HTTPMethod::head) {
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    } else if (request_->httpMethod != HTTPMethod::get || !request_->httpBody.empty()) {
        // A body is sent as it is, Content-Length and all; an empty POST still says it has none.
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_->httpBody.size()));
        const void* body = request_->httpBody.empty() ? "" : static_cast<const void*>(request_->httpBody.data());
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, body);
        if (request_->httpMethod != HTTPMethod::post) {
            curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, std::string(method).c_str());
        }
    }

    for (const auto& [name, value] : request_->allHTTPHeaderFields.fields()) {
        headerList_ = curl_slist_append(headerList_, (name + ": " + value).c_str());
    }
    // libcurl would otherwise add a form Content-Type to bodies that name none, and hold large bodies back for a
    // "100 Continue" that the platform never waits for.
    if (!request_->allHTTPHeaderFields.value("Content-Type")) {
        headerList_ = curl_slist_append(headerList_, "Content-Type:");
    }
    headerList_ = curl_slist_append(headerList_, "Expect:");
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headerList_);

    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Transfer::receiveBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &Transfer::receiveHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &Transfer::progress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
}

void Transfer::noteActivity() { lastActivity_ = clock_->now(); }

std::size_t Transfer::receiveBody(char* data, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    if (self.responseBody_.size() + size * count > longestReplyBody) {
        self.replyTooLong_ = true;
        return CURL_WRITEFUNC_ERROR;
    }
    if (self.responseBody_.empty()) self.reserveAnnouncedBody();
    self.responseBody_.insert(self.responseBody_.end(), data, data + size * count);
    return size * count;
}

// A body of announced length is received into one buffer of that size: growing it step by step would copy a photo
// several times over and leave the allocator with freed blocks of every size. The announcement is only a hint, and a
// hostile one may not make us reserve more than the longest reply taken (a longer announced one is refused anyway).
void Transfer::reserveAnnouncedBody() {
    curl_off_t length = -1;
    if (curl_easy_getinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK) return;
    if (length > 0) {
        responseBody_.reserve(std::min(static_cast<std::size_t>(length), longestReplyBody));
    }
}

std::size_t Transfer::receiveHeader(char* data, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    const std::string_view line(data, size * count);
    self.noteActivity();
    // Each status line starts a new response (a redirection or an interim response came first): keep the last.
    if (line.starts_with("HTTP/")) {
        self.responseHeaders_ = {};
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        self.responseHeaders_.add(std::string(trimmed(line.substr(0, colon))),
                                  std::string(trimmed(line.substr(colon + 1))));
    }
    return size * count;
}

int Transfer::progress(void* transfer, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
    auto& self = *static_cast<Transfer*>(transfer);
    if (downloaded + uploaded != self.bytesMoved_) {
        self.bytesMoved_ = downloaded + uploaded;
        self.noteActivity();
    }
    return 0;
}

void Transfer::complete(CURLcode code) {
    if (code == CURLE_FILESIZE_EXCEEDED || replyTooLong_) {
        return fail(TransportErrorKind::other,
                    "the reply is longer than " + std::to_string(longestReplyBody) + " bytes");
    }
    if (code != CURLE_OK) {
        const std::string detail = errorText_[0] ? errorText_.data() : curl_easy_strerror(code);
        return fail(kindOf(code), detail);
    }
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    const char* effectiveURL = nullptr;
    curl_easy_getinfo(handle_, CURLINFO_EFFECTIVE_URL, &effectiveURL);
    auto url = effectiveURL ? URL::fromString(effectiveURL) : std::nullopt;
    if (!url) url = request_->url;
    finish_(HTTPResponse{.statusCode = static_cast<int>(status),
                         .headers = std::move(responseHeaders_),
                         .body = std::move(responseBody_),
                         .request = request_,
                         .url = std::move(*url)});
}

void Transfer::fail(TransportErrorKind kind, std::string message) {
    finish_(TransportError{.kind = kind, .message = std::move(message)});
}

}  // namespace platform::detail
