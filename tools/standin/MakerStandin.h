#pragma once

#include "standin/Endpoint.h"
#include "standin/Fault.h"
#include "standin/RecordedRequest.h"
#include "standin/StandinOptions.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace standin {

// The maker's server on 127.0.0.1: its REST API, its numbered upload hosts, the step/site page, the outside image
// search and the images they list. Every operation may be called from any thread.
class MakerStandin {
public:
    explicit MakerStandin(StandinOptions options = {});
    ~MakerStandin();  // stops the server
    MakerStandin(const MakerStandin &) = delete;
    MakerStandin &operator=(const MakerStandin &) = delete;

    // Binds 127.0.0.1 (the options' port, or a free one) and serves on background threads. Throws
    // std::runtime_error when the port cannot be bound or the server was started before.
    void start();
    // Stops serving and waits for every request thread; requests held by a noAnswer fault are closed unanswered.
    // Safe to call more than once.
    void stop();
    // Stops serving, as stop() does, but keeps the port bound without listening, so that every later connection to
    // it is refused, as a server that is down refuses it. Throws std::runtime_error when the port cannot be kept.
    void refuseConnections();

    int port() const;
    // The scheme is "https" when the options name TLS files, else "http".
    std::string serverRoot() const;           // "<scheme>://<domain>:<port>/"
    std::string uploadRoot(int index) const;  // "<scheme>://s<index>.<domain>:<port>/step/"
    std::string searchAddress() const;        // "<scheme>://<domain>:<port>/api/v1/search"

    // Moves the server's clock forward, so that orders advance without waiting.
    void advanceTime(double seconds);
    void setLatency(double seconds);
    void setOnboarding(std::optional<std::string> name);
    // The avatar order is written with `status` in place of the one its walk gives (none: the walk's own again),
    // e.g. a status the app does not know; its remaining time and results still follow the walk. False when there is
    // no such order.
    bool overrideAvatarStatus(long long orderId, std::optional<std::string> status);

    // The record stays empty when the options turn recording off.
    std::vector<RecordedRequest> requests() const;
    std::vector<RecordedRequest> requests(Endpoint endpoint) const;
    void clearRequests();
    // Waits until at least `count` requests of the endpoint are recorded (since the last clear) or the timeout
    // passes; tells which.
    bool waitForRequests(Endpoint endpoint, std::size_t count, std::chrono::milliseconds timeout) const;

    void injectFault(Endpoint endpoint, Fault fault);
    // The client ports of the requests a noAnswer fault holds now; one leaves when the server stops or its client
    // closes the connection (gives up on it).
    std::vector<int> heldRequestPorts() const;
    // How many replies of a hugeBody fault were written to their last byte; a client that stops reading such a reply
    // early leaves it out.
    int hugeBodiesSentWhole() const;
    void removeFault(Endpoint endpoint);
    void removeAllFaults();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace standin
