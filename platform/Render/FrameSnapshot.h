#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "QuartzCore/CGGeometry.h"

class CALayer;
class UIView;

namespace platform::render {

// What one frame shows of each visible layer of a view tree, in device pixels: where the layer's own drawing lands,
// where it and everything in it land, and the signature of what it draws there. Comparing two snapshots tells which
// areas of the screen changed; a snapshot tells which layers reach an area.
class FrameSnapshot {
public:
    FrameSnapshot() = default;
    // The tree of `root` drawn in place (its position and transform left out), mapped to pixels by `toDevice`.
    FrameSnapshot(const UIView& root, const CGAffineTransform& toDevice, double now);

    // The areas whose pixels may differ from the frame `before`, in whole pixels within `limits`: every layer that
    // came, went, moved or draws differently, and every blur over such a change.
    std::vector<CGRect> changesSince(const FrameSnapshot& before, const CGRect& limits) const;
    // Whether the layer or anything in it draws in one of the areas; true for a layer the frame does not know.
    bool reaches(const CALayer& layer, const std::vector<CGRect>& areas) const;

private:
    struct Node {
        // Where the layer's own drawing lands, and where it would land were its mask's rectangle not cutting it.
        CGRect box;
        CGRect uncut;
        CGRect subtree;
        std::size_t signature = 0;
        std::optional<CGFloat> backdropReach;
    };
    struct Inherited {
        CGAffineTransform toDevice;
        std::optional<CGRect> clip;
        float opacity = 1;
        CGFloat shadowMargin = 0;
    };
    CGRect visit(const CALayer& layer, const UIView* view, const Inherited& inherited, bool inPlace, double now);

    std::unordered_map<const CALayer*, Node> nodes_;
};

}  // namespace platform::render
