#include "standin/Exchange.h"

#include "standin/ConnectionDrop.h"
#include "standin/PaddedJson.h"
#include "standin/RequestCapture.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace standin {

namespace {

// An object with the keys the replies use, each holding a value of a type no reply gives it.
nlohmann::json otherShapeJson() {
    return {{"status", 404},        {"errors", 7},           {"order_id", nlohmann::json::array()},
            {"order", "done"},      {"orders", {{"0", 1}}},  {"genders", "female"},
            {"categories", 3},      {"text2img_id", nlohmann::json::object()},
            {"text2img", nlohmann::json::array()},           {"text2imgs", "none"},
            {"upscale_id", {1}},    {"upscale", 9001},       {"list", true},
            {"images", "none"},     {"r_id", "one"},         {"onboarding", 5}};
}

// Waits, briefly, until the kernel has handed everything written on the socket to the peer.
void waitUntilSent(int socket) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        int unsent = 0;
        if (ioctl(socket, SIOCOUTQ, &unsent) != 0 || unsent == 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Aborts the connection with a reset (RST) at once, leaving the descriptor to its owner: connecting a TCP socket to
// no address disconnects it that way.
void resetConnection(int socket) {
    sockaddr nowhere{};
    nowhere.sa_family = AF_UNSPEC;
    connect(socket, &nowhere, sizeof nowhere);
}

// The replies of the faults that answer at once; absent for those that do not.
std::optional<Reply> faultReply(const Fault &fault) {
    switch (fault.kind) {
    case Fault::Kind::status:
        return Reply::errors(fault.statusCode, "Injected status " + std::to_string(fault.statusCode));
    case Fault::Kind::emptyBody: return Reply{200, "", "application/json"};
    case Fault::Kind::notJson: return Reply{200, "<html><body>Bad gateway</body></html>", "application/json"};
    case Fault::Kind::jsonArray: return Reply::json(nlohmann::json::array({{{"status", "ok"}}}));
    case Fault::Kind::reply: return Reply{200, fault.body, "application/json"};
    case Fault::Kind::otherShape: return Reply::json(otherShapeJson());
    case Fault::Kind::resetMidBody:
    case Fault::Kind::hugeBody:
    case Fault::Kind::delay:
    case Fault::Kind::dropConnection:
    case Fault::Kind::noAnswer: break;
    }
    return std::nullopt;
}

std::string originOf(const httplib::Request &request, const std::string &scheme) {
    const std::string host = request.get_header_value("Host");
    return scheme + "://" + (host.empty() ? "127.0.0.1:" + std::to_string(request.local_port) : host);
}

class Exchange {
public:
    Exchange(Services &services, const httplib::Request &request, httplib::Response &response)
        : services_(services), request_(request), response_(response) {}

    void serve(Endpoint endpoint, const Action &action, RecordedRequest recorded) {
        if (!services_.stopping.waitFor(services_.latencySeconds.load())) return drop();
        if (auto fault = services_.faults.take(endpoint)) {
            if (auto reply = faultReply(*fault)) return answer(*reply);
            if (fault->kind == Fault::Kind::hugeBody) return stream(PaddedJson(fault->bytes));
            if (fault->kind == Fault::Kind::resetMidBody) return resetHalfway();
            if (fault->kind == Fault::Kind::dropConnection) return drop();
            if (fault->kind == Fault::Kind::noAnswer) return holdUnanswered();
            if (!services_.stopping.waitFor(fault->seconds)) return drop();
        }
        const std::string pathId = request_.matches.size() > 1 ? request_.matches[1].str() : "";
        answer(action(Incoming{recorded, pathId, originOf(request_, services_.scheme)}));
    }

private:
    void answer(const Reply &reply) {
        response_.status = reply.status;
        response_.set_content(reply.body, reply.contentType);
        log(std::to_string(reply.status));
    }

    // Sends the body piece by piece as the connection takes it, so that even a huge one is never held whole.
    void stream(const PaddedJson &body) {
        response_.status = 200;
        response_.set_content_provider(
            body.size(), "application/json",
            [body, whole = &services_.hugeBodiesSentWhole](std::size_t offset, std::size_t length,
                                                           httplib::DataSink &sink) {
                constexpr std::size_t pieceBytes = 64 * 1024;
                const auto piece = body.piece(offset, std::min(length, pieceBytes));
                if (!sink.write(piece.data(), piece.size())) return false;
                if (offset + piece.size() == body.size()) ++*whole;
                return true;
            });
        log("200 (" + std::to_string(body.size()) + " bytes streamed)");
    }

    // Announces a whole body, sends its first half, then resets the connection.
    void resetHalfway() {
        constexpr std::size_t bodyBytes = 16 * 1024;
        const auto socket = connectionSocket(request_);
        if (!socket) return drop();
        const PaddedJson body(bodyBytes);
        response_.status = 200;
        response_.set_content_provider(
            body.size(), "application/json",
            [body, socket = *socket](std::size_t offset, std::size_t, httplib::DataSink &sink) {
                const auto half = body.piece(offset, body.size() / 2);
                sink.write(half.data(), half.size());
                waitUntilSent(socket);
                resetConnection(socket);
                return false;  // cpp-httplib gives up on the response
            });
        log("200 (reset halfway through the body)");
    }

    // Holds the request until the server stops or the client gives up on it (its timeout closes the connection),
    // counted meanwhile among the held requests: a test's driver then knows that the app waits for it on purpose.
    void holdUnanswered() {
        constexpr double closeCheckSeconds = 0.02;
        const HeldRequests::Hold held(services_.held, request_.remote_port);
        const auto socket = connectionSocket(request_);
        while (services_.stopping.waitFor(closeCheckSeconds)) {
            if (socket && peerHasClosed(*socket)) break;
        }
        drop();
    }

    void drop() {
        if (dropConnection(request_)) return log("dropped");
        response_.status = 500;  // the socket was not found: at least answer nothing useful
        log("500 (the connection could not be dropped)");
    }

    void log(const std::string &outcome) const {
        if (services_.log) {
            services_.log(request_.method + " " + request_.get_header_value("Host") + request_.target + " -> " +
                          outcome);
        }
    }

    Services &services_;
    const httplib::Request &request_;
    httplib::Response &response_;
};

}  // namespace

void serveExchange(Services &services, Endpoint endpoint, const Action &action, const httplib::Request &request,
                   httplib::Response &response, std::vector<RecordedPart> parts, std::string body) {
    RecordedRequest recorded = capture(request, endpoint, std::move(parts), std::move(body));
    if (services.recordRequests) services.requests.record(recorded);
    Exchange(services, request, response).serve(endpoint, action, std::move(recorded));
}

}  // namespace standin
