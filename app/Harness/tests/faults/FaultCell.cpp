/*
 * Starts the app that a cell of the matrix runs against and gives each kind of failure the word
 * that ends its test's name.
 */
#include "Harness/tests/faults/FaultCell.h"

namespace fault_matrix {

namespace {
harness::AppOptions cellOptions() {
    harness::AppOptions options;
    options.laterRun = true;
    // The rows pick these photos by exact name, so a name changed here must change in their steps
    // too.
    options.pickerPhotos = {"selfie-1_900x1200.jpg", "selfie-2_900x1200.jpg", "selfie-3_900x1200.jpg",
                            "selfie-4_900x1200.jpg", "selfie-5_900x1200.jpg", "garden_640x480.jpg"};
    return options;
}
}  // namespace

std::string nameOf(Failure failure) {
    switch (failure) {
        case Failure::refused: return "refused";
        case Failure::resetMidBody: return "resetMidBody";
        case Failure::notFound: return "notFound";
        case Failure::serverError: return "serverError";
        case Failure::notJson: return "notJson";
        case Failure::otherShape: return "otherShape";
        case Failure::hugeBody: return "hugeBody";
        case Failure::tooSlow: return "tooSlow";
    }
    return "?";
}

// Members are built in the order the header declares them, app first, so both references bind to a
// harness that already exists.
Cell::Cell() : app(cellOptions()), driver(app.driver()), server(app.server()) {}

std::size_t Cell::received(standin::Endpoint endpoint) { return server.requests(endpoint).size(); }

}  // namespace fault_matrix
