#pragma once

#include "ImageIO/Bitmap.h"

namespace platform::detail {

// How the stored pixels of a picture are to be turned to show it upright, numbered as EXIF numbers them. Phone
// cameras store a portrait photo as the sensor saw it, landscape, and say `right` (6) or `left` (8).
enum class Orientation {
    up = 1,             // as stored
    upMirrored = 2,     // mirrored left to right
    down = 3,           // turned half round
    downMirrored = 4,   // mirrored top to bottom
    leftMirrored = 5,   // mirrored along the diagonal from the top left (transposed)
    right = 6,          // turned a quarter clockwise
    rightMirrored = 7,  // mirrored along the other diagonal
    left = 8,           // turned a quarter anticlockwise
};

// The picture as it is to be shown; its sides swap for the last four orientations.
Bitmap upright(Bitmap stored, Orientation orientation);

}  // namespace platform::detail
