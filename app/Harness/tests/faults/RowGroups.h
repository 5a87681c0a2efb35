#pragma once

#include <vector>

#include "Harness/tests/faults/FaultRows.h"

// The rows of the fault matrix, by where a person causes their requests.
namespace fault_matrix {

std::vector<Row> launchRows();     // the start-up and the first run's install ping
std::vector<Row> avatarRows();     // the avatar order's steps and its gallery
std::vector<Row> imageToolRows();  // wallpapers, search and enhance

}  // namespace fault_matrix
