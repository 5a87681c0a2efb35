#include "standin/MakerStandin.h"

#include "standin/ConnectionDrop.h"
#include "standin/Routes.h"
#include "standin/Services.h"
#include "standin/ServerClock.h"

#include <httplib.h>
#include <signal.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace standin {

namespace {
constexpr int requestThreads = 32;  // room for held requests beside ten parallel uploads

std::unique_ptr<httplib::Server> serverFor(const StandinOptions &options) {
    if (!options.tls) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(options.tls->certificateFile.c_str(),
                                                       options.tls->keyFile.c_str());
    if (!server->is_valid()) {
        throw std::runtime_error("cannot serve HTTPS with the certificate " + options.tls->certificateFile +
                                 " and the key " + options.tls->keyFile);
    }
    return server;
}
}  // namespace

struct MakerStandin::Impl {
    explicit Impl(StandinOptions chosen)
        : options(std::move(chosen)),
          clock(options.clock),
          avatars(clock, images, options.timings),
          wallpapers(clock, images, options.timings),
          upscales(images, options.timings),
          startup(options.onboarding),
          latencySeconds(options.latencySeconds),
          services{options.domain, options.tls ? "https" : "http", latencySeconds, options.log, options.recordRequests,
                   requests,       faults,         stopping,    held,        hugeBodiesSentWhole, images,
                   avatars,        wallpapers,     upscales,    startup} {}

    StandinOptions options;
    ServerClock clock;
    ImageStore images;
    AvatarOrders avatars;
    WallpaperOrders wallpapers;
    UpscaleOrders upscales;
    StartupInfo startup;
    RequestLog requests;
    FaultTable faults;
    StopSignal stopping;
    HeldRequests held;
    std::atomic<int> hugeBodiesSentWhole = 0;
    std::atomic<double> latencySeconds;
    Services services;

    std::unique_ptr<httplib::Server> server;
    socket_t listeningSocket = INVALID_SOCKET;
    std::thread listener;
    std::atomic<bool> listenerEnded = false;
    std::mutex lifecycle;
    bool started = false;
    bool stopped = false;
    std::atomic<int> port = 0;
    int refusingSocket = -1;  // the port, bound and not listening, once connections are refused

    ~Impl() {
        if (refusingSocket >= 0) close(refusingSocket);
    }
};

MakerStandin::MakerStandin(StandinOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

MakerStandin::~MakerStandin() { stop(); }

void MakerStandin::start() {
    std::lock_guard lock(impl_->lifecycle);
    if (impl_->started) throw std::runtime_error("the maker stand-in was started before");
    Impl &impl = *impl_;
    impl.server = serverFor(impl.options);
    installRoutes(*impl.server, impl.services);
    impl.server->new_task_queue = [] { return new httplib::ThreadPool(requestThreads); };
    // cpp-httplib writes a reply's head and body apart; with Nagle's algorithm on, the body of a reply on a reused
    // connection waits for the client's delayed acknowledgement of the head (some 40 ms), where a real server answers
    // at once.
    impl.server->set_tcp_nodelay(true);
    // cpp-httplib shares ports by default (SO_REUSEPORT); a port another server holds must be refused instead.
    impl.server->set_socket_options([&impl](socket_t socket) {
        int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        impl.listeningSocket = socket;
    });
    const int requested = impl.options.port;
    const int bound = requested == 0 ? impl.server->bind_to_any_port("127.0.0.1")
                                     : (impl.server->bind_to_port("127.0.0.1", requested) ? requested : -1);
    if (bound <= 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(requested));
    // cpp-httplib listens with a backlog of five, so a burst of connections (a screen of images loading at once)
    // overflows it, and each refused connection waits a second for TCP to try again. Listening again on the bound
    // socket raises the backlog to the system's maximum, as a real server has.
    ::listen(impl.listeningSocket, SOMAXCONN);
    impl.port = bound;
    impl.started = true;
    impl.listener = std::thread([&impl] {
        // Request threads inherit this mask: writing to a connection the client closed must not end the process.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        impl.server->listen_after_bind();
        impl.listenerEnded = true;
    });
    // stop() only works on a server that is running, so start() returns once it is.
    while (!impl.server->is_running() && !impl.listenerEnded) std::this_thread::yield();
}

void MakerStandin::stop() {
    std::lock_guard lock(impl_->lifecycle);
    if (!impl_->started || impl_->stopped) return;
    impl_->stopped = true;
    impl_->stopping.raise();
    impl_->server->stop();
    dropConnections(impl_->port);
    impl_->listener.join();
}

void MakerStandin::refuseConnections() {
    stop();
    std::lock_guard lock(impl_->lifecycle);
    if (!impl_->started || impl_->refusingSocket >= 0) return;
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(impl_->port.load()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        if (socket >= 0) close(socket);
        throw std::runtime_error("cannot keep 127.0.0.1:" + std::to_string(impl_->port) + " to refuse connections");
    }
    impl_->refusingSocket = socket;
}

int MakerStandin::port() const { return impl_->port; }

std::string MakerStandin::serverRoot() const {
    return impl_->services.scheme + "://" + impl_->options.domain + ":" + std::to_string(impl_->port) + "/";
}

std::string MakerStandin::uploadRoot(int index) const {
    return impl_->services.scheme + "://s" + std::to_string(index) + "." + impl_->options.domain + ":" + std::to_string(impl_->port) +
           "/step/";
}

std::string MakerStandin::searchAddress() const { return serverRoot() + "api/v1/search"; }

void MakerStandin::advanceTime(double seconds) { impl_->clock.advance(seconds); }

std::vector<int> MakerStandin::heldRequestPorts() const { return impl_->held.clientPorts(); }

int MakerStandin::hugeBodiesSentWhole() const { return impl_->hugeBodiesSentWhole; }

void MakerStandin::setLatency(double seconds) { impl_->latencySeconds = seconds; }

void MakerStandin::setOnboarding(std::optional<std::string> name) { impl_->startup.setOnboarding(std::move(name)); }

bool MakerStandin::overrideAvatarStatus(long long orderId, std::optional<std::string> status) {
    return impl_->avatars.overrideStatus(orderId, std::move(status));
}

std::vector<RecordedRequest> MakerStandin::requests() const { return impl_->requests.all(); }

std::vector<RecordedRequest> MakerStandin::requests(Endpoint endpoint) const { return impl_->requests.of(endpoint); }

void MakerStandin::clearRequests() { impl_->requests.clear(); }

bool MakerStandin::waitForRequests(Endpoint endpoint, std::size_t count, std::chrono::milliseconds timeout) const {
    return impl_->requests.waitFor(endpoint, count, timeout);
}

void MakerStandin::injectFault(Endpoint endpoint, Fault fault) { impl_->faults.inject(endpoint, fault); }

void MakerStandin::removeFault(Endpoint endpoint) { impl_->faults.remove(endpoint); }

void MakerStandin::removeAllFaults() { impl_->faults.removeAll(); }

}  // namespace standin
