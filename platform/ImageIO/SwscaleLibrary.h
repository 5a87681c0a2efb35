#pragma once

extern "C" {
#include <libavutil/macros.h>
#include <libswscale/swscale.h>
}

#include "Core/LoadedLibrary.h"

namespace platform::detail {

// FFmpeg's image scaler, loaded when a first picture is resized or video frame converted rather than at every start
// of the app (it brings FFmpeg's utility library with it), through loadOnce<Swscale>(). The soname follows the
// header's major version.
struct Swscale {
    LoadedLibrary swscale{"libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)};
    ORVELLE_LOADED_FUNCTION(swscale, sws_getContext);
    ORVELLE_LOADED_FUNCTION(swscale, sws_getCachedContext);
    ORVELLE_LOADED_FUNCTION(swscale, sws_scale);
    ORVELLE_LOADED_FUNCTION(swscale, sws_freeContext);
};

}  // namespace platform::detail
