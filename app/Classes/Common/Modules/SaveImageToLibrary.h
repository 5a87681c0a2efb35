#pragma once

#include <functional>
#include <memory>

#include "Common/Modules/AlertRoutable.h"
#include "Common/Services/ImageServiceType.h"
#include "Resources/R.h"

// The save of one shown image, as every screen that saves a single image does it: `saveImage` of the presenter's
// image service, then, on the main queue, `saved` when the library took the image, nothing when it reports neither
// success nor an error, and the save-error alert with its Settings action on a rejection. The alert needs the
// presenter: once it is gone (its screen left), a late rejection shows nothing.
template <class Presenter>
void saveImageToLibrary(const std::shared_ptr<Presenter>& presenter, std::shared_ptr<UIImage> image,
                        std::function<void()> saved) {
    presenter->imageService->saveImage(std::move(image))
        .then([saved = std::move(saved)](bool inLibrary) {
            if (inLibrary && saved) saved();
        })
        .catch_([weakPresenter = std::weak_ptr(presenter)](const platform::Error&) {
            if (const auto shown = weakPresenter.lock()) {
                shown->router->showSettingsAlert(R::string("saving.image.error.title"),
                                                 R::string("saving.image.error.sub.title"), openAppSettingsPage);
            }
        });
}
