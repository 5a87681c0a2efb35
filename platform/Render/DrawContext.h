#pragma once

#include "Render/Cairo.h"
#include "Render/ImageSurfaces.h"
#include "Render/ShadowMasks.h"
#include "Render/VectorAnimationFrames.h"
#include "Render/VideoFrames.h"

namespace platform::render {

// What is kept from frame to frame: surfaces that cost more to make than to keep.
struct RenderCaches {
    ImageSurfaces images;
    ShadowMasks shadows;
    VideoFrames videos;
    VectorAnimationFrames animations;
};

// One drawing pass: where it draws and the clock's present it draws.
struct DrawContext {
    cairo_t* cairo;
    double now;
    RenderCaches& caches;
};

}  // namespace platform::render
