/*
 * Finds the sockets behind HTTP connections by going through the process's open descriptors and
 * comparing their port numbers, then shuts them down or polls them. Nothing is cached, so each
 * call sees the descriptors open at that moment. Descriptors are never closed here, since they
 * belong to the server.
 */
#include "standin/ConnectionDrop.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <charconv>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace standin {

namespace {

// Ports are stored in network byte order; other address families have none to compare.
std::optional<int> portOf(const sockaddr_storage &address) {
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in &>(address).sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6 &>(address).sin6_port);
    return std::nullopt;
}

struct SocketPorts {
    int local = -1;
    int peer = -1;
};

std::optional<SocketPorts> connectedPorts(int descriptor) {
    sockaddr_storage local{};
    sockaddr_storage peer{};
    socklen_t localLength = sizeof local;
    socklen_t peerLength = sizeof peer;
    if (getsockname(descriptor, reinterpret_cast<sockaddr *>(&local), &localLength) != 0) return std::nullopt;
    // This fails for a listening socket, which has no peer, so only connected ones get through.
    if (getpeername(descriptor, reinterpret_cast<sockaddr *>(&peer), &peerLength) != 0) return std::nullopt;
    const auto localPort = portOf(local);
    const auto peerPort = portOf(peer);
    if (!localPort || !peerPort) return std::nullopt;
    return SocketPorts{*localPort, *peerPort};
}

std::vector<int> openDescriptors() {
    std::vector<int> descriptors;
    std::error_code error;
    // With an error code given, a directory that can't be opened yields an empty list instead of
    // an exception.
    for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string name = entry.path().filename().string();
        int descriptor = -1;
        if (std::from_chars(name.data(), name.data() + name.size(), descriptor).ec == std::errc()) {
            descriptors.push_back(descriptor);
        }
    }
    return descriptors;
}

}  // namespace

std::optional<int> connectionSocket(const httplib::Request &request) {
    for (int descriptor : openDescriptors()) {
        const auto ports = connectedPorts(descriptor);
        // A client in the same process has the two ports the other way round, so its end is not
        // mistaken for the server's.
        if (ports && ports->local == request.local_port && ports->peer == request.remote_port) return descriptor;
    }
    return std::nullopt;
}

bool peerHasClosed(int socket) {
    // The timeout of 0 makes this a glance that never blocks. POLLHUP and POLLERR are reported
    // without being requested.
    pollfd watched{socket, POLLRDHUP, 0};
    return poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

bool dropConnection(const httplib::Request &request) {
    const auto socket = connectionSocket(request);
    // shutdown ends the connection but keeps the descriptor number taken, so it can't be reused
    // while the server still holds it.
    return socket && shutdown(*socket, SHUT_RDWR) == 0;
}

void dropConnections(int localPort) {
    for (int descriptor : openDescriptors()) {
        const auto ports = connectedPorts(descriptor);
        if (ports && ports->local == localPort) shutdown(descriptor, SHUT_RDWR);
    }
}

}  // namespace standin
