#pragma once

#include <httplib.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Foundation/URL.h"

class SelfSignedCertificate;

// What reached a LoopbackServer.
struct ReceivedRequest {
    std::string method;
    std::string target;  // path and query exactly as they came
    httplib::Headers headers;
    std::string body;
    httplib::MultipartFormDataMap parts;  // as the server's multipart parser read them, by part name

    std::string header(const std::string& name) const;
};

// An HTTP (or HTTPS) server on 127.0.0.1 with a free port, serving on threads of its own until it is destroyed. It
// records every request and answers with the responder, by default 200 and {"ok":true}.
class LoopbackServer {
public:
    using Responder = std::function<void(const httplib::Request&, httplib::Response&)>;

    LoopbackServer();
    explicit LoopbackServer(const SelfSignedCertificate& certificate);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // The server's root followed by `pathAndQuery`.
    URL url(std::string_view pathAndQuery = "/") const;
    int port() const { return port_; }
    // Set before the first request.
    void respondWith(Responder responder);
    std::vector<ReceivedRequest> received() const;

private:
    void start(std::unique_ptr<httplib::Server> server, std::string scheme);

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = 0;
    std::thread thread_;
    Responder responder_;
    mutable std::mutex mutex_;
    std::vector<ReceivedRequest> received_;
};

// A port on 127.0.0.1 that takes connections into its backlog and never reads or answers: a server that hangs.
class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    URL url(std::string_view pathAndQuery = "/") const;

private:
    int port_ = 0;  // before socket_, which sets it
    int socket_ = -1;
};

// A port on 127.0.0.1 that nothing listens on, so connecting is refused.
int closedLoopbackPort();
