#pragma once

#include <string_view>

#include "QuartzCore/CGGeometry.h"
#include "Text/TextLayout.h"
#include "UIKit/NSAttributedString.h"
#include "UIKit/UIFont.h"

namespace platform {

// Text layout for the interface kit, on the platform's text engine (platform::TextLayout), so that what layout
// measures is what the renderer draws. Lines break at line breaks and between words to fit a width; an empty text
// still takes one line.
namespace TextMeasure {
std::size_t characterCount(std::string_view text);
// The text in the font, its attributes (kern, fonts, colours of ranges) over the style's.
platform::TextLayout layout(const NSAttributedString& text, const UIFont& font, platform::TextStyle style,
                            CGFloat width);
// The size of the text set in at most `maximumLines` lines (0: no limit) of at most `width` (no limit when <= 0),
// rounded up to whole points.
CGSize size(std::string_view text, const UIFont& font, CGFloat width, std::size_t maximumLines = 0);
// Rounds a measured size up to whole points, as sizes that fit a text are.
CGSize roundedUp(CGSize size);
}  // namespace TextMeasure

}  // namespace platform
