#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Core/Error.h"
#include "ImageCache/ImageLoadOptions.h"
#include "Promises/Promise.h"
#include "UIKit/UIImageView.h"

// How the Enhance screens load an upscaled image: downsampled to the view that shows it, with the full, unprocessed
// image kept in the cache under the url text, which is what a save or a share reads later.
ImageLoadOptions enhanceImageLoadOptions(const UIImageView& view);

// Loads the image at `url` into `view` as above; an absent or invalid url leaves the view without an image. The view
// is not kept alive by the load.
void loadEnhanceImage(const std::shared_ptr<UIImageView>& view, const std::optional<std::string>& url);

// The body of a promise of the full image kept in the image cache under `key` (memory or disk); rejected with
// TestErrors::anotherError when there is no key or the cache holds no such image.
void cachedFullImage(const std::optional<std::string>& key, const Promise<std::shared_ptr<UIImage>>::Resolve& resolve,
                     const Promise<std::shared_ptr<UIImage>>::Reject& reject);

// The error of an image that is not where it was looked for.
platform::Error imageNotFound();
