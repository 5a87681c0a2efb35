#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "Harness/AppHarness.h"

namespace harness {

// The base of a screen's test suite: the whole app (AppHarness) started for each test, with its driver and the
// stand-in at hand. A suite that needs other starting conditions passes its options:
//     class UploadScreen : public harness::ScreenTest {
//     protected:
//         UploadScreen() : ScreenTest(options()) {}
//         static harness::AppOptions options() {
//             harness::AppOptions options;
//             options.pickerPhotos = {"selfie-1_1200x1600.jpg", "selfie-2_1200x1600.jpg"};
//             return options;
//         }
//     };
class ScreenTest : public ::testing::Test {
protected:
    explicit ScreenTest(AppOptions options = {}) : app(std::move(options)) {}

    template <class Assembly, class... WriteInput>
    auto showModule(WriteInput&&... writeInput) {
        return app.showModule<Assembly>(std::forward<WriteInput>(writeInput)...);
    }

    AppHarness app;
    platform::AutomationDriver& driver = app.driver();
    standin::MakerStandin& server = app.server();
};

}  // namespace harness
