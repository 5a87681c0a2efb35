#pragma once

#include "standin/Services.h"

#include <httplib.h>

namespace standin {

// Every path the server answers, bound to its endpoint and its handler.
void installRoutes(httplib::Server &server, Services &services);

}  // namespace standin
