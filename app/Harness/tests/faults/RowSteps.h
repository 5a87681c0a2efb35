#pragma once

#include <string>

#include "Harness/tests/faults/FaultCell.h"

// The steps the rows of the fault matrix share.
namespace fault_matrix {

// Taps a tab of the tab screen: "avatars", "search", "wallpapers" or "enhance".
void tapTab(Cell& cell, const std::string& tab);
void expectNoAlert(Cell& cell);
// Lets the app finish its work without moving the clock, then expects no alert: a failure the app takes silently.
void settleWithoutAlert(Cell& cell);
// Runs the app until the server has received a request of the endpoint (in real time: photos are encoded and sent
// off the clock).
void waitForArrival(Cell& cell, standin::Endpoint endpoint);

}  // namespace fault_matrix
