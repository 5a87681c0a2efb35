#pragma once

#include <httplib.h>

#include <optional>

namespace standin {

// Closes the connection a request arrived on, both ways, so that the client gets no answer at all. cpp-httplib
// does not hand its handlers the socket, so it is found among the process's sockets by its two ports.
bool dropConnection(const httplib::Request &request);

// The socket of the connection a request arrived on (owned by the server), while its handler runs; none when it
// cannot be found.
std::optional<int> connectionSocket(const httplib::Request &request);

// True when the client has closed its side of the connection (it gave up waiting for the answer).
bool peerHasClosed(int socket);

// Closes every connection accepted on the port, so that idle kept-alive connections do not hold up a stop.
void dropConnections(int localPort);

}  // namespace standin
