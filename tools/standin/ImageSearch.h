#pragma once

#include "standin/Incoming.h"
#include "standin/Reply.h"

namespace standin {

// The outside image-search service: twelve images for any text that is not blank, none for a blank one. The images
// follow from the text; their nsfw flags come in a fixed mix of false, false, true and absent.
Reply searchImages(const Incoming &incoming);

}  // namespace standin
