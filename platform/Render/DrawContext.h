#pragma once

#include <vector>

#include "Render/BlurredBackdrops.h"
#include "Render/Cairo.h"
#include "Render/FrameSnapshot.h"
#include "Render/ImageSurfaces.h"
#include "Render/ShadowMasks.h"
#include "Render/TextLayouts.h"
#include "Render/VectorAnimationFrames.h"
#include "Render/VideoFrames.h"

namespace platform::render {

// What is kept from frame to frame: surfaces that cost more to make than to keep.
struct RenderCaches {
    ImageSurfaces images;
    ShadowMasks shadows;
    BlurredBackdrops backdrops;
    TextLayouts texts;
    VideoFrames videos;
    VectorAnimationFrames animations;
};

// One drawing pass: where it draws, the clock's present it draws, and, when it redraws only some areas of a frame,
// the frame's snapshot and those areas, so that layers drawing nothing there are passed over.
struct DrawContext {
    cairo_t* cairo;
    double now;
    RenderCaches& caches;
    const FrameSnapshot* frame = nullptr;
    const std::vector<CGRect>* areas = nullptr;

    bool passesOver(const CALayer& layer) const { return frame && !frame->reaches(layer, *areas); }
};

}  // namespace platform::render
