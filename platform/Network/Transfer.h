#pragma once

#include <curl/curl.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "Dispatch/BackgroundActivity.h"
#include "Dispatch/Clock.h"
#include "Network/TransportResult.h"

namespace platform::detail {

// One request on a libcurl easy handle: how it is put on the wire, what came back and when it last made progress.
// Everything but construction runs on the transfer engine's thread.
class Transfer {
public:
    using Id = std::uint64_t;
    using Finish = std::function<void(TransportResult)>;

    Transfer(Id id, std::shared_ptr<const URLRequest> request, Finish finish);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    Id id() const { return id_; }
    CURL* handle() const { return handle_; }
    static Transfer& of(CURL* handle);

    // The request's idle timeout runs on the clock that was current when the transfer was made.
    Clock& clock() const { return *clock_; }
    TimeInterval timeoutInterval() const { return request_->timeoutInterval; }
    DispatchTime lastActivity() const { return lastActivity_; }
    Clock::TimerId timer = 0;

    // Hands the outcome to the finish function; called once, after the handle has left the multi handle.
    void complete(CURLcode code);
    void fail(TransportErrorKind kind, std::string message);

private:
    void configure();
    void noteActivity();
    void reserveAnnouncedBody();
    static std::size_t receiveBody(char* data, std::size_t size, std::size_t count, void* transfer);
    static std::size_t receiveHeader(char* data, std::size_t size, std::size_t count, void* transfer);
    static int progress(void* transfer, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded);

    Id id_;
    std::shared_ptr<const URLRequest> request_;
    Finish finish_;
    CURL* handle_;
    curl_slist* headerList_ = nullptr;
    std::shared_ptr<Clock> clock_;
    DispatchTime lastActivity_;
    curl_off_t bytesMoved_ = 0;
    bool replyTooLong_ = false;
    HTTPHeaders responseHeaders_;
    std::vector<std::uint8_t> responseBody_;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
    // In flight until the transfer is destroyed, which is after its finish function handed the outcome on.
    BackgroundActivity::Token activity_;
};

}  // namespace platform::detail
