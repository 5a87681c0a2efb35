/*
 * Walks a view tree once and records, for each layer it shows, its boxes in device pixels and a
 * signature of its drawing. What a parent imposes, namely transform, clip, opacity and shadow
 * margin, travels down in `Inherited`, while the area covered by each subtree comes back up as the
 * return value. Comparing two snapshots gathers the boxes of differing layers, spreads them to the
 * blurs that show them, and merges them into a few rectangles to redraw. During that redraw
 * `reaches` uses the subtree boxes to skip layers that lie elsewhere.
 */
#include "Render/FrameSnapshot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Render/ContentSignature.h"
#include "Render/RectangleMask.h"
#include "UIKit/UIView.h"

namespace platform::render {

namespace {
CGRect intersection(const CGRect& a, const CGRect& b) {
    const CGFloat left = std::max(a.minX(), b.minX()), top = std::max(a.minY(), b.minY());
    const CGFloat right = std::min(a.maxX(), b.maxX()), bottom = std::min(a.maxY(), b.maxY());
    // Rectangles that merely share an edge have no common area and give the empty rectangle.
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

CGRect clipped(const CGRect& box, const std::optional<CGRect>& clip) { return clip ? intersection(box, *clip) : box; }

// The parts of `a` outside `b`: at most four rectangles (above, below, left and right of `b`).
std::vector<CGRect> difference(const CGRect& a, const CGRect& b) {
    const CGRect common = intersection(a, b);
    if (common.isEmpty()) return a.isEmpty() ? std::vector<CGRect>{} : std::vector<CGRect>{a};
    std::vector<CGRect> parts;
    const auto keep = [&parts](CGFloat left, CGFloat top, CGFloat right, CGFloat bottom) {
        if (right > left && bottom > top) parts.push_back({left, top, right - left, bottom - top});
    };
    // The strips above and below take the full width of `a`, those at the sides only the common
    // height, so no two parts overlap. A 10 by 10 box compared with itself moved down by 2 leaves
    // just the 10 by 2 strip at the top.
    keep(a.minX(), a.minY(), a.maxX(), common.minY());
    keep(a.minX(), common.maxY(), a.maxX(), a.maxY());
    keep(a.minX(), common.minY(), common.minX(), common.maxY());
    keep(common.maxX(), common.minY(), a.maxX(), common.maxY());
    return parts;
}

CGRect unite(const CGRect& a, const CGRect& b) {
    // An empty box adds nothing, so skipped layers can return one without stretching the result
    // towards the origin.
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    return a.unionWith(b);
}

CGRect outToPixels(const CGRect& rect) {
    const CGFloat left = std::floor(rect.minX()), top = std::floor(rect.minY());
    return {left, top, std::ceil(rect.maxX()) - left, std::ceil(rect.maxY()) - top};
}

double area(const CGRect& rect) { return rect.width() * rect.height(); }

// Few rectangles covering the given ones: overlapping ones joined, then the pairs that waste least joined until few
// remain.
std::vector<CGRect> merged(std::vector<CGRect> rects) {
    constexpr std::size_t most = 8;
    constexpr std::size_t manyToCompare = 64;
    // The search below compares pairs again after every join, which grows costly with many
    // rectangles, so beyond 64 a single enclosing one is used.
    if (rects.size() > manyToCompare) {
        CGRect all;
        for (const auto& rect : rects) all = unite(all, rect);
        return {all};
    }
    // The search restarts after each join, because the grown rectangle may now overlap one it had
    // missed before.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < rects.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < rects.size() && !joined; ++j) {
                if (!rects[i].intersects(rects[j])) continue;
                rects[i] = unite(rects[i], rects[j]);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
            }
        }
    }
    while (rects.size() > most) {
        std::size_t bestI = 0, bestJ = 1;
        double leastWaste = std::numeric_limits<double>::max();
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                // Waste is the area a join adds that neither rectangle needs: two 10 by 10 squares
                // in a row with a gap of 10 unite to 300, wasting 100.
                const double waste = area(unite(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
                if (waste < leastWaste) leastWaste = waste, bestI = i, bestJ = j;
            }
        }
        rects[bestI] = unite(rects[bestI], rects[bestJ]);
        // `bestJ` is always greater than `bestI`, so the erase does not shift the rectangle just
        // enlarged.
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
    return rects;
}

bool touchesAny(const CGRect& box, const std::vector<CGRect>& areas) {
    return std::any_of(areas.begin(), areas.end(), [&](const CGRect& area) { return box.intersects(area); });
}

// How many pixels a point spans under the transform.
CGFloat pixelsPerPoint(const CGAffineTransform& t) { return std::sqrt(std::abs(t.a * t.d - t.b * t.c)); }
}  // namespace

FrameSnapshot::FrameSnapshot(const UIView& root, const CGAffineTransform& toDevice, double now) {
    visit(*root.layer(), &root, Inherited{toDevice, std::nullopt, 1, 0}, true, now);
}

CGRect FrameSnapshot::visit(const CALayer& layer, const UIView* view, const Inherited& inherited, bool inPlace,
                            double now) {
    // The root is visited even when hidden, as it is the tree the caller asked for. A layer
    // skipped here gets no node, nor does anything inside it, so a comparison sees them all as
    // gone.
    if (layer.isHidden() && !inPlace) return {};
    const Presentation presentation = Presentation::of(layer, view, now);
    if (presentation.opacity <= 0) return {};
    const CGAffineTransform toDevice =
        inPlace ? inherited.toDevice : presentation.toSuperlayer().concatenating(inherited.toDevice);
    // The square root of the determinant averages the axes: a scale of 2 by 2 gives 2, and so does
    // 1 by 4.
    const CGFloat scale = pixelsPerPoint(toDevice);
    const CGFloat reach = reachBeyondBounds(layer);
    const CGRect drawn = toDevice.apply(presentation.bounds.insetBy(-reach, -reach));
    // The margin widens the box by the blur of an ancestor's shadow, since this layer's drawing
    // also shapes that shadow.
    const CGRect uncut =
        clipped(drawn.insetBy(-inherited.shadowMargin, -inherited.shadowMargin), inherited.clip);
    // A rectangle kept by the mask cuts the box, as long as it stays a rectangle on the screen and no shadow cast by
    // an ancestor's content blurs what it keeps beyond it.
    std::optional<CGRect> cut;
    if (const auto kept = rectangleKeptByMask(layer, now);
        kept && toDevice.b == 0 && toDevice.c == 0 && inherited.shadowMargin == 0) {
        cut = toDevice.apply(*kept);
    }
    // The layer's own box is cut by the inherited clip only: clipping to its bounds applies to its
    // content, not to its own shadow.
    const CGRect box = cut ? clipped(intersection(drawn, *cut), inherited.clip) : uncut;
    Inherited passed{toDevice, inherited.clip, inherited.opacity * presentation.opacity, inherited.shadowMargin};
    // Each clip is intersected with the one above, so it can only shrink on the way down.
    if (layer.masksToBounds()) passed.clip = clipped(toDevice.apply(presentation.bounds), inherited.clip);
    if (cut) passed.clip = clipped(*cut, passed.clip);
    // A shadow cast by what the layer holds moves with every change inside it.
    const bool shadowOfContent = layer.shadowOpacity() > 0 && !layer.masksToBounds() && !layer.shadowPath() &&
                                 !(presentation.backgroundColor && presentation.backgroundColor->alpha >= 1);
    // The largest margin on the way down is kept, in pixels: a reach of 15 points at scale 2
    // widens what lies inside by 30.
    if (shadowOfContent) passed.shadowMargin = std::max(passed.shadowMargin, reach * scale);

    KeyHasher key;
    // Transform, opacity and clip are inherited, so a parent that moves or fades changes the
    // signature of everything inside it.
    key.add(toDevice).add(passed.opacity).add(inherited.clip);
    // A mask reduced to a cut stays out of the signature. When only the cut moves, the signature
    // holds and the boxes differ, which `changesSince` relies on to redraw just strips.
    addLayerSignature(key, layer, presentation, now, !cut);
    if (view) addViewSignature(key, *view, now);

    CGRect subtree = box;
    // Plain sublayers are visited without a view; the view's subviews follow below with theirs.
    for (const auto& sublayer : layer.sublayers()) subtree = unite(subtree, visit(*sublayer, nullptr, passed, false, now));
    if (view) {
        for (const auto& subview : view->subviews()) {
            subtree = unite(subtree, visit(*subview->layer(), subview.get(), passed, false, now));
        }
    }
    std::optional<CGFloat> backdrop;
    if (view) {
        // The reach is stored in pixels, like the boxes it is later compared with.
        if (const auto points = backdropReach(*view)) backdrop = *points * scale;
    }
    nodes_[&layer] = Node{box, uncut, subtree, key.key(), backdrop};
    return subtree;
}

std::vector<CGRect> FrameSnapshot::changesSince(const FrameSnapshot& before, const CGRect& limits) const {
    std::vector<CGRect> changes;
    const auto add = [&](const CGRect& box) {
        // Rounding out to whole pixels comes before the limits, and boxes wholly outside them are
        // dropped.
        if (const CGRect inside = intersection(outToPixels(box), limits); !inside.isEmpty()) changes.push_back(inside);
    };
    for (const auto& [layer, node] : nodes_) {
        const auto old = before.nodes_.find(layer);
        if (old != before.nodes_.end() && old->second.signature == node.signature) {
            if (old->second.box == node.box) continue;
            // Only the mask's cut moved: what it uncovered or covered changed, what it kept in both frames did not.
            if (old->second.uncut == node.uncut) {
                for (const auto& strip : difference(node.box, old->second.box)) add(strip);
                for (const auto& strip : difference(old->second.box, node.box)) add(strip);
                continue;
            }
        }
        // Both the new and the old place are redrawn, the old one to clear what the layer left
        // behind.
        add(node.box);
        if (old != before.nodes_.end()) add(old->second.box);
    }
    // The loop above sees only layers of the new frame, so those that vanished are found from the
    // old one.
    for (const auto& [layer, old] : before.nodes_) {
        if (!nodes_.contains(layer)) add(old.box);
    }
    // A blur shows what lies beneath it within its reach: a change there changes the whole blur.
    for (int pass = 0; pass < 2 && !changes.empty(); ++pass) {
        for (const auto& [layer, node] : nodes_) {
            if (node.backdropReach &&
                touchesAny(node.box.insetBy(-*node.backdropReach, -*node.backdropReach), changes)) {
                add(node.box);
            }
        }
    }
    return merged(std::move(changes));
}

bool FrameSnapshot::reaches(const CALayer& layer, const std::vector<CGRect>& areas) const {
    const auto found = nodes_.find(&layer);
    // A layer without a node cannot be ruled out, so it counts as reaching. The subtree box is
    // tested, not the layer's own, because its content may lie outside it.
    return found == nodes_.end() || touchesAny(found->second.subtree, areas);
}

}  // namespace platform::render
