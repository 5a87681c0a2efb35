#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PhotosUI/PHPickerViewController.h"
#include "UIKit/UIImage.h"

// Why a picked file cannot be enhanced.
struct PickedPhotoRefusal {
    enum class Kind { notAnImage, tooLarge };
    Kind kind;
    // The picture's size in whole megapixels, for tooLarge.
    std::int64_t megapixels = 0;

    // The alert's title and message, in the user's words.
    std::string title() const;
    std::string message() const;
    std::string description() const { return message(); }
};

// The largest photo the Enhance flow takes. Its decoded pixels (four bytes each) are held while it is shown and while
// it is encoded for the upload, which on a phone is already 160 MB at this size.
inline constexpr std::int64_t maximumPickedPixels = 40'000'000;

// Loads the photos of the picker's results that claim to be images, one after the other as they arrive: the file is
// read and its header checked first, so a file that is no image, or a picture of more than maximumPickedPixels, is
// refused before any pixel is decoded. Each outcome reaches `picked` or `refused` on the main queue.
void loadPickedPhotos(const std::vector<PHPickerResult>& results,
                      std::function<void(std::shared_ptr<UIImage>)> picked,
                      std::function<void(PickedPhotoRefusal)> refused);
