/*
 * Serves one picture in two forms. The grid gets a copy reduced to the view that shows it, while
 * the original stays cached for cachedFullImage to read under the url text. That read asks only
 * the cache, and whatever the cache cannot supply is rejected with imageNotFound.
 */
#include "Assemblys/Modules/Enhance/Common/EnhanceImages.h"

#include "Assemblys/Modules/Enhance/Common/TestErrors.h"
#include "ImageCache/RemoteImage.h"
#include "ImageCache/RemoteImageCache.h"
#include "UIKit/UIScreen.h"

ImageLoadOptions enhanceImageLoadOptions(const UIImageView& view) {
    ImageLoadOptions options;
    // Uses the view's bounds at the time of the call, so the view needs its size by then.
    options.processing = ImageProcessing::downsampling(view.bounds().size, UIScreen::main().scale());
    options.keepOriginalImage = true;
    return options;
}

void loadEnhanceImage(const std::shared_ptr<UIImageView>& view, const std::optional<std::string>& url) {
    const auto target = url ? URL::fromString(*url) : std::nullopt;
    // The library sets the loaded image on the view, unless a newer load replaced this one; a failure changes nothing.
    RemoteImage::load(view, target, enhanceImageLoadOptions(*view));
}

void cachedFullImage(const std::optional<std::string>& key, const Promise<std::shared_ptr<UIImage>>::Resolve& resolve,
                     const Promise<std::shared_ptr<UIImage>>::Reject& reject) {
    const auto& cache = RemoteImageCache::standard();
    if (!key || !cache->isCached(*key)) return reject(imageNotFound());
    cache->imageForKey(*key, {}, [resolve, reject](std::optional<CachedImage> found) {
        // The entry can vanish or fail to decode after the isCached check, so the result is
        // checked again.
        if (!found || !found->image || found->image->isEmpty()) return reject(imageNotFound());
        resolve(found->image);
    });
}

platform::Error imageNotFound() { return TestErrorsValue{TestErrors::anotherError}; }
