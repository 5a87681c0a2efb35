/*
 * Each step acts through the cell's driver or run loop and reports a miss as a test failure rather
 * than a return value.
 */
#include "Harness/tests/faults/RowSteps.h"

#include <gtest/gtest.h>

#include "Dispatch/MainRunLoop.h"

namespace fault_matrix {

void tapTab(Cell& cell, const std::string& tab) { cell.driver.tap("tabBarStackView > " + tab + "View"); }

void expectNoAlert(Cell& cell) { EXPECT_FALSE(cell.driver.find("UIAlertController")) << cell.driver.dumpText(); }

void settleWithoutAlert(Cell& cell) {
    // A failed ASSERT leaves this function only, skipping the alert check while the calling row
    // carries on.
    ASSERT_TRUE(cell.driver.letWorkFinish());
    expectNoAlert(cell);
}

void waitForArrival(Cell& cell, standin::Endpoint endpoint) {
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return cell.received(endpoint) > 0; }))
        << "no request of " << standin::endpointName(endpoint) << " arrived";
}

}  // namespace fault_matrix
