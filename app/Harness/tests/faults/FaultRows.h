#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Harness/tests/faults/FaultCell.h"

namespace fault_matrix {

// One request the app sends, and how a person meets its failure.
struct Row {
    std::string name;
    standin::Endpoint endpoint;
    // The request's timeout on the clock, in seconds: how far the clock moves past a request without answer.
    double timeout;
    // From the launched app to the screen where one more step sends the request.
    std::function<void(Cell&)> reach;
    // The step that sends it.
    std::function<void(Cell&)> send;
    // What the screen shows once the request has failed (cell.failure says how).
    std::function<void(Cell&)> failureShows;
    // A tap that works afterwards and needs no server.
    std::function<void(Cell&)> stillResponds;
    // A launch request: sent by a relaunch, after which the stand-in's record starts again.
    bool atLaunch = false;
};

const std::vector<Row>& rows();

}  // namespace fault_matrix
