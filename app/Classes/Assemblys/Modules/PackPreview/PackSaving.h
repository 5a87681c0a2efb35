#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Common/Services/ImageServiceType.h"

// How saving a whole pack ended, image by image.
struct PackSavingOutcome {
    int saved = 0;       // now in the photo library
    int unreadable = 0;  // no image came: an invalid url, a failed download, or data that is no image
    int unwritten = 0;   // the library could not write them (nothing of them is left behind)
};

// Saves the images at `urls` one after the other, blocking the calling thread (never the main thread): each is
// downloaded whole, handed to the library, and its write awaited before the next begins. After each image written,
// `showSaved` runs on the main queue with the number saved so far, and the loop goes on once it has run, so that each
// step is shown. The caller has the library's add access.
PackSavingOutcome saveImagesOneByOne(const std::vector<std::string>& urls, ImageServiceType& imageService,
                                     const std::function<void(int saved)>& showSaved);
