#pragma once

#include <string>

#include "QuartzCore/CAShapeLayer.h"
#include "UIKit/UIColor.h"

// How a segmented ring looks: the defaults every ring starts with.
struct ANSegmentIndicatorSettings {
    int segmentsCount = 4;
    // The stroke width of each arc, in points.
    CGFloat segmentWidth = 2;
    // The gap between two segments, in degrees.
    double spaceBetweenSegments = 10;
    // The progress segments' colour, and the background segments'.
    UIColor segmentColor = UIColor::red();
    UIColor defaultSegmentColor = UIColor::gray();
    // The line cap of every arc.
    std::string segmentBorderType = kCALineCapRound;
    double animationDuration = 0.5;
    bool isStaticSegmentsVisible = true;
    // Extra angle before the first segment, in degrees.
    CGFloat startPointPadding = 0;
};
