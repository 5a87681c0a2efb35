#pragma once

#include <httplib.h>

namespace standin {

// Closes the connection a request arrived on, both ways, so that the client gets no answer at all. cpp-httplib
// does not hand its handlers the socket, so it is found among the process's sockets by its two ports.
bool dropConnection(const httplib::Request &request);

// Closes every connection accepted on the port, so that idle kept-alive connections do not hold up a stop.
void dropConnections(int localPort);

}  // namespace standin
