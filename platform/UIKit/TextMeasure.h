#pragma once

#include <string_view>

#include "QuartzCore/CGGeometry.h"
#include "UIKit/UIFont.h"

namespace platform {

// The headless stand-in for text layout. Every character is half the font's point size wide, a line is the font's
// line height (1.2 times the point size) tall, text wraps at whole characters to the available width, and each
// line break starts a new line (an empty text still takes one line).
namespace TextMeasure {
std::size_t characterCount(std::string_view text);
CGFloat characterWidth(const UIFont& font);
// Lines the text takes in `width` (no limit when width <= 0).
std::size_t lineCount(std::string_view text, const UIFont& font, CGFloat width);
// The size of the text set in at most `maximumLines` lines (0: no limit) of at most `width` (no limit when <= 0).
CGSize size(std::string_view text, const UIFont& font, CGFloat width, std::size_t maximumLines = 0);
}  // namespace TextMeasure

}  // namespace platform
