/*
 * Recognises a layer mask that acts as a plain rectangular clip and gives its rectangle in the
 * layer's space. The mask's own properties are tested first, then its look at `now`, then its
 * path; a failed test gives none. The matrix that places the rectangle comes from the same sampled
 * presentation, so an animated mask is followed as it moves.
 */
#include "Render/RectangleMask.h"

#include <algorithm>
#include <array>

#include "QuartzCore/CAShapeLayer.h"
#include "Render/Presentation.h"

namespace platform::render {

namespace {
// The rectangle a path outlines when it is one closed run of four axis-aligned sides.
std::optional<CGRect> rectangleOf(const CGPath& path) {
    using Type = CGPath::ElementType;
    const auto& elements = path.elements();
    std::size_t count = elements.size();
    if (count > 0 && elements.back().type == Type::closeSubpath) --count;
    // A fourth line back to the start closes the outline as the closing element would.
    if (count == 5 && elements[4].type == Type::lineTo && elements[4].point == elements[0].point) --count;
    // A move and three lines are enough, because filling closes the fourth side by itself.
    if (count != 4 || elements[0].type != Type::moveTo) return std::nullopt;
    std::array<CGPoint, 4> corners{};
    for (std::size_t index = 0; index < 4; ++index) {
        if (index > 0 && elements[index].type != Type::lineTo) return std::nullopt;
        corners[index] = elements[index].point;
    }
    // Sides must take turns being level and upright, compared exactly. The corners (0, 0), (10,
    // 0), (10, 5), (0, 5) pass with the first side level; the other call accepts outlines that
    // start upright.
    const auto sidesAlternate = [&](bool firstIsLevel) {
        for (std::size_t index = 0; index < 4; ++index) {
            const CGPoint from = corners[index], to = corners[(index + 1) % 4];
            const bool level = (index % 2 == 0) == firstIsLevel;
            if (level ? from.y != to.y : from.x != to.x) return false;
        }
        return true;
    };
    if (!sidesAlternate(true) && !sidesAlternate(false)) return std::nullopt;
    // Taking extremes makes the starting corner and the direction of the outline irrelevant.
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return CGRect{left, top, right - left, bottom - top};
}

// Other drawing could keep pixels outside the rectangle, and a nested mask or bounds clipping
// could cut into it.
bool drawsNothingButItsFill(const CAShapeLayer& mask, const Presentation& presentation) {
    const bool strokes = mask.strokeColor && mask.strokeColor->alpha > 0 && mask.lineWidth > 0;
    const bool background = presentation.backgroundColor && presentation.backgroundColor->alpha > 0;
    const bool border = mask.borderWidth() > 0 && mask.borderColor();
    const bool shadow = mask.shadowOpacity() > 0 && mask.shadowColor();
    return !strokes && !background && !border && !shadow && mask.sublayers().empty() && !mask.mask() &&
           !mask.masksToBounds();
}
}  // namespace

std::optional<CGRect> rectangleKeptByMask(const CALayer& layer, double now) {
    if (layer.shadowOpacity() > 0 && layer.shadowColor()) return std::nullopt;
    const auto* mask = dynamic_cast<const CAShapeLayer*>(layer.mask().get());
    if (!mask || mask->isHidden() || !mask->path || !mask->fillColor || mask->fillColor->alpha < 1) {
        return std::nullopt;
    }
    // No view is passed, so just the mask layer's own animations count.
    const Presentation presentation = Presentation::of(*mask, nullptr, now);
    if (presentation.opacity < 1 || !drawsNothingButItsFill(*mask, presentation)) return std::nullopt;
    const CGAffineTransform toLayer = presentation.toSuperlayer();
    // With b and c zero the rectangle stays axis-aligned; scaling, flipping and moving are
    // allowed.
    if (toLayer.b != 0 || toLayer.c != 0) return std::nullopt;
    const auto rectangle = rectangleOf(*mask->path);
    if (!rectangle) return std::nullopt;
    return toLayer.apply(*rectangle);
}

}  // namespace platform::render
