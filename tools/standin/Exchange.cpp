#include "standin/Exchange.h"


#include "standin/ConnectionDrop.h"
#include "standin/RequestCapture.h"

namespace standin {

namespace {

// The replies of the faults that answer; absent for those that do not.
std::optional<Reply> faultReply(const Fault &fault) {
    switch (fault.kind) {
    case Fault::Kind::status:
        return Reply::errors(fault.statusCode, "Injected status " + std::to_string(fault.statusCode));
    case Fault::Kind::emptyBody: return Reply{200, "", "application/json"};
    case Fault::Kind::notJson: return Reply{200, "<html><body>Bad gateway</body></html>", "application/json"};
    case Fault::Kind::jsonArray: return Reply::json(nlohmann::json::array({{{"status", "ok"}}}));
    case Fault::Kind::reply: return Reply{200, fault.body, "application/json"};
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
