#pragma once

#include <string>

#include "Harness/AppHarness.h"

namespace fault_matrix {

// The ways a request can fail on its way, each injected through the stand-in.
enum class Failure {
    refused,       // the server's port refuses connections
    resetMidBody,  // the reply is cut off halfway through its body by a reset
    notFound,      // 404
    serverError,   // 500
    notJson,       // 200 with a body that is not JSON
    otherShape,    // 200 with JSON whose fields have types no reply gives them
    hugeBody,      // 200 with a 100 MB JSON body
    tooSlow,       // no answer before the request's timeout
};

std::string nameOf(Failure failure);

// One cell's app: launched as on a later run (the tab screen at once), with selfies and a garden photo in the picker.
struct Cell {
    Cell();

    // What the server has received of the endpoint so far (a relaunch clears the record: see launchRequests).
    std::size_t received(standin::Endpoint endpoint);

    harness::AppHarness app;
    platform::AutomationDriver& driver;
    standin::MakerStandin& server;
    Failure failure = Failure::serverError;
};

}  // namespace fault_matrix
