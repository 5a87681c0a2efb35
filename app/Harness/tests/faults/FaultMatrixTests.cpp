// Every request the app sends, crossed with every way it can fail on its way: for each cell the screen shows the
// failure as it should, the driver can still tap, no file is left half written, and no huge reply is read whole.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include "Dispatch/MainRunLoop.h"
#include "Harness/tests/faults/FaultRows.h"
#include "Harness/tests/faults/WholeFiles.h"

namespace fault_matrix {
namespace {

using standin::Fault;

constexpr Failure failures[] = {Failure::refused,  Failure::resetMidBody, Failure::notFound,
                                Failure::serverError, Failure::notJson, Failure::otherShape,
                                Failure::hugeBody, Failure::tooSlow};

// Every request of the endpoint fails from now on (retries included); a refusal closes the whole server.
void inject(Cell& cell, standin::Endpoint endpoint) {
    switch (cell.failure) {
        case Failure::refused: return cell.server.refuseConnections();
        case Failure::resetMidBody: return cell.server.injectFault(endpoint, Fault::resetMidBody());
        case Failure::notFound: return cell.server.injectFault(endpoint, Fault::status(404));
        case Failure::serverError: return cell.server.injectFault(endpoint, Fault::status(500));
        case Failure::notJson: return cell.server.injectFault(endpoint, Fault::notJson());
        case Failure::otherShape: return cell.server.injectFault(endpoint, Fault::otherShape());
        case Failure::hugeBody: return cell.server.injectFault(endpoint, Fault::hugeBody());
        case Failure::tooSlow: return cell.server.injectFault(endpoint, Fault::noAnswer());
    }
}

class FaultMatrix : public ::testing::TestWithParam<std::tuple<std::size_t, Failure>> {
protected:
    Cell cell;
};

TEST_P(FaultMatrix, theScreenShowsTheFailureTheAppStillRespondsAndNoFileIsWrittenHalf) {
    const auto& [rowIndex, failure] = GetParam();
    const Row& row = rows()[rowIndex];
    cell.failure = failure;
    ASSERT_NO_FATAL_FAILURE(row.reach(cell));
    inject(cell, row.endpoint);
    ASSERT_NO_FATAL_FAILURE(row.send(cell));
    if (!row.atLaunch) {
        // The request has gone out (a refused one never arrives); an unanswered one is given up once the clock has
        // passed its timeout, the others fail in real time.
        if (failure != Failure::refused) {
            ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return cell.received(row.endpoint) > 0; }))
                << "the request was not sent";
        }
        if (failure == Failure::tooSlow) {
            cell.driver.advance(row.timeout + 1);
        } else {
            ASSERT_TRUE(cell.driver.letWorkFinish());
        }
    }
    ASSERT_NO_FATAL_FAILURE(row.failureShows(cell));
    ASSERT_NO_FATAL_FAILURE(row.stillResponds(cell));
    ASSERT_TRUE(cell.driver.letWorkFinish());
    EXPECT_THAT(filesWrittenHalf(cell.app.folder()), ::testing::IsEmpty());
    // A reply that long is given up early, not held in memory whole and parsed while the screen waits.
    EXPECT_EQ(cell.server.hugeBodiesSentWhole(), 0);
}

std::string cellName(const ::testing::TestParamInfo<FaultMatrix::ParamType>& cell) {
    return rows()[std::get<0>(cell.param)].name + "_" + nameOf(std::get<1>(cell.param));
}

INSTANTIATE_TEST_SUITE_P(Requests, FaultMatrix,
                         ::testing::Combine(::testing::Range<std::size_t>(0, rows().size()),
                                            ::testing::ValuesIn(failures)),
                         cellName);

}  // namespace
}  // namespace fault_matrix
