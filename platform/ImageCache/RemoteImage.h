#pragma once

#include <memory>
#include <optional>

#include "Foundation/URL.h"
#include "ImageCache/ImageLoadOptions.h"
#include "ImageCache/ImageLoadTask.h"
#include "UIKit/UIImageView.h"

// Loading images from URLs into image views (main thread only). A view shows the options' placeholder while its
// image loads and then the image, faded in when it was downloaded and the options ask for a fade. A view has at most
// one load: a new load, or cancel, ends the one before, and the view never receives that earlier image, while the
// download goes on for other loads that wait for it.
namespace RemoteImage {

// Starts loading `url` into `view` through the shared loader; `completion` then runs on the main thread, after the
// view got the image (or kept the placeholder on an error). An image found in memory is set, and its completion run,
// before this returns; so is the noURL error when `url` is none (then there is no load to give).
std::shared_ptr<ImageLoadTask> load(const std::shared_ptr<UIImageView>& view, const std::optional<URL>& url,
                                    ImageLoadOptions options = {}, ImageLoadCompletion completion = nullptr);

// Cancels the view's load, if it has one; the view keeps what it shows.
void cancel(const UIImageView& view);

}  // namespace RemoteImage
