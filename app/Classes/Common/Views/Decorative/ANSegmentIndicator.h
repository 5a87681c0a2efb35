#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Common/Views/Decorative/ANSegmentIndicatorSettings.h"
#include "QuartzCore/CAShapeLayer.h"
#include "UIKit/UIView.h"

// A ring of arcs: background segments and, above them, progress segments over the same angles that show nothing
// yet. The ring starts at the positive x axis and turns clockwise. Its arcs are drawn once, for the bounds it is
// made with; later size changes do not redraw them.
class ANSegmentIndicator final : public UIView {
    NS_RUNTIME_NAME("Orvelle.ANSegmentIndicator")
    explicit ANSegmentIndicator(const CGRect& frame = {});

    const std::vector<std::shared_ptr<CAShapeLayer>>& segments() const { return segments_; }
    const std::vector<std::shared_ptr<CAShapeLayer>>& staticSegments() const { return staticSegments_; }
    CGFloat value = 0;
    int activeSegment = 0;
    ANSegmentIndicatorSettings settings;

    // Each drawing replaces the arcs it drew before with ones made from the current settings and bounds.
    // The background arcs, in the default colour and fully drawn; none when they are not visible.
    void drawStaticSegments();
    // The progress arcs, in the segment colour, with nothing of them drawn (stroke end 0).
    void drawSegments();

private:
    // The start and end angle of each segment, in radians.
    std::vector<std::pair<CGFloat, CGFloat>> segmentAngles() const;
    void replaceSegments(std::vector<std::shared_ptr<CAShapeLayer>>& layers, const UIColor& color, CGFloat strokeEnd,
                         bool visible);
    std::shared_ptr<CAShapeLayer> makeSegmentLayer(const UIColor& color, CGFloat startAngle, CGFloat endAngle,
                                                   CGFloat strokeEnd) const;

    std::vector<std::shared_ptr<CAShapeLayer>> segments_;
    std::vector<std::shared_ptr<CAShapeLayer>> staticSegments_;
};
