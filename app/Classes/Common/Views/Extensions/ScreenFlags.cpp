/*
 * Answers the free functions from one set of measures, read from the main screen and device when
 * one of them is first called.
 */
#include "Common/Views/Extensions/ScreenFlags.h"

namespace {
const ScreenMeasures& mainScreenMeasures() {
    // A local static is initialised once, so later changes to the screen's bounds do not reach
    // these values.
    static const ScreenMeasures measures = ScreenMeasures::of(UIScreen::main(), UIDevice::current());
    return measures;
}
}  // namespace

ScreenMeasures ScreenMeasures::of(const UIScreen& screen, const UIDevice& device) {
    const auto bounds = screen.bounds();
    return {bounds.size.width, bounds.size.height, device.userInterfaceIdiom()};
}

CGFloat screenWidth() { return mainScreenMeasures().screenWidth; }
CGFloat screenHeight() { return mainScreenMeasures().screenHeight; }
CGFloat screenMaxLength() { return mainScreenMeasures().screenMaxLength(); }
bool isPhoneMaxLength667() { return mainScreenMeasures().isPhoneMaxLength667(); }
bool isPhoneMaxLength736() { return mainScreenMeasures().isPhoneMaxLength736(); }
