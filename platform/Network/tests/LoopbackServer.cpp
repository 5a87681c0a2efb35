#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "SelfSignedCertificate.h"

namespace {

// A TCP socket bound to 127.0.0.1 on a free port; the port goes to `port`.
int boundLoopbackSocket(int& port) {
    const int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (descriptor < 0 || ::bind(descriptor, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("cannot bind a loopback socket");
    }
    port = ntohs(address.sin_port);
    return descriptor;
}

URL loopbackURL(const std::string& scheme, int port, std::string_view pathAndQuery) {
    return *URL::fromString(scheme + "://127.0.0.1:" + std::to_string(port) + std::string(pathAndQuery));
}

}  // namespace

#if defined(__SANITIZE_THREAD__)
// cpp-httplib comes from Debian without ThreadSanitizer instrumentation, so its own synchronisation (one-time
// initialisation among them) is invisible and its worker threads look racy; the races would be the library's, not
// the code under test.
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so\n"; }
#endif

std::string ReceivedRequest::header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

LoopbackServer::LoopbackServer() { start(std::make_unique<httplib::Server>(), "http"); }

LoopbackServer::LoopbackServer(const SelfSignedCertificate& certificate) {
    start(std::make_unique<httplib::SSLServer>(certificate.certificate(), certificate.key()), "https");
}

void LoopbackServer::start(std::unique_ptr<httplib::Server> server, std::string scheme) {
    server_ = std::move(server);
    scheme_ = std::move(scheme);
    responder_ = [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"ok":true})", "application/json");
    };
    server_->new_task_queue = [] { return new httplib::ThreadPool(16); };
    // One request per connection: a kept-alive connection would hold the destructor up for the keep-alive timeout.
    server_->set_keep_alive_max_count(1);
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        Responder responder;
        {
            std::lock_guard lock(mutex_);
            received_.push_back({request.method, request.target, request.headers, request.body, request.files});
            responder = responder_;
        }
        responder(request, response);
    };
    server_->Get(".*", handle);
    server_->Post(".*", handle);
    server_->Put(".*", handle);
    server_->Delete(".*", handle);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the loopback server cannot bind");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() does nothing to a server that is not running yet, so the destructor could wait forever without this.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!server_->is_running()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the loopback server did not start");
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    server_->stop();
    thread_.join();
}

URL LoopbackServer::url(std::string_view pathAndQuery) const { return loopbackURL(scheme_, port_, pathAndQuery); }

void LoopbackServer::respondWith(Responder responder) {
    std::lock_guard lock(mutex_);
    responder_ = std::move(responder);
}

std::vector<ReceivedRequest> LoopbackServer::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

SilentListener::SilentListener() : socket_(boundLoopbackSocket(port_)) {
    if (::listen(socket_, 64) != 0) throw std::runtime_error("cannot listen on a loopback socket");
}

SilentListener::~SilentListener() { ::close(socket_); }

URL SilentListener::url(std::string_view pathAndQuery) const { return loopbackURL("http", port_, pathAndQuery); }

int closedLoopbackPort() {
    int port = 0;
    ::close(boundLoopbackSocket(port));
    return port;
}
