#pragma once

#include "Render/KeyHasher.h"
#include "Render/Presentation.h"

class CALayer;
class UIView;

namespace platform::render {

// Everything that decides the pixels a layer draws of its own (not its sublayers' or subviews'), at `now`: its
// look, its layer class's content and its view's content. Two frames whose signatures agree draw the layer alike.
// `withMask` false leaves the mask out, for a caller that accounts for it otherwise.
void addLayerSignature(KeyHasher& key, const CALayer& layer, const Presentation& presentation, double now,
                       bool withMask = true);
void addViewSignature(KeyHasher& key, const UIView& view, double now);

// How far beyond its bounds a layer's own drawing can reach, in points: its shadow's blur and offset.
CGFloat reachBeyondBounds(const CALayer& layer);
// Whether what the view draws is made from what lies beneath it (a blur), and the blur's reach in points.
std::optional<CGFloat> backdropReach(const UIView& view);

}  // namespace platform::render
