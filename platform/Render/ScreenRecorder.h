#pragma once

#include <filesystem>
#include <optional>

#include "Core/Error.h"
#include "Render/ScreenRenderer.h"

namespace platform {

// Writes a numbered PNG ("screen-0001.png", "screen-0002.png", ...) into a folder each time the screen it is shown
// looks different from the last one it wrote. Main thread only.
class ScreenRecorder {
public:
    ScreenRecorder(std::filesystem::path folder, CGFloat scale);

    // Draws the view (the screen's window); writes it when anything changed. The error says why it could not.
    std::optional<Error> capture(const UIView& view);

private:
    std::filesystem::path folder_;
    ScreenRenderer renderer_;
    int written_ = 0;
};

}  // namespace platform
