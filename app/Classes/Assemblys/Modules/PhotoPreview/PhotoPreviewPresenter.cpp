/*
 * Holds the pack being shown and tells the view what to display. setPhotos has to come before
 * selectImage, which the view calls once its interface is set up; later taps arrive through
 * didTapThumbnail. The mark of the large image lives in the shared image objects, and the strip
 * reads it when it reloads.
 */
#include "Assemblys/Modules/PhotoPreview/PhotoPreviewPresenter.h"

#include <algorithm>

#include "Common/Utilities/SizeText.h"
#include "Resources/R.h"

void PhotoPreviewPresenter::setPhotos(int selectedIndex, std::vector<std::shared_ptr<OrdersImages>> images,
                                      std::string title) {
    selectedIndex_ = selectedIndex;
    images_ = std::move(images);
    title_ = std::move(title);
}

void PhotoPreviewPresenter::selectImage() {
    const auto shown = view.lock();
    if (!shown) return;
    shown->showTitle(title_);
    shown->scrollToThumbnail(selectedIndex_);
    showFileSizeOf(*shown, selectedIndex_);
    shown->showPage(selectedIndex_);
    // The mark moves before the reload, because the cells take their dimming from it.
    moveHighlight(selectedIndex_);
    shown->reloadThumbnails();
    shown->showPage(selectedIndex_);
}

void PhotoPreviewPresenter::didTapThumbnail(int index) {
    const auto shown = view.lock();
    if (!shown) return;
    // selectedIndex_ is left alone here: it stays the index the pager opened with.
    showFileSizeOf(*shown, index);
    moveHighlight(index);
    shown->reloadThumbnails();
    shown->showPage(index);
}

void PhotoPreviewPresenter::saveImage(std::shared_ptr<UIImage> image, std::function<void()> completion) {
    imageService->saveImage(std::move(image))
        .then([completion = std::move(completion)](bool saved) {
            // The completion runs only for a save reported as done.
            if (saved && completion) completion();
        })
        .catch_([weakSelf = weak_from_this()](const platform::Error&) {
            const auto self = weakSelf.lock();
            if (!self) return;
            self->router->showSettingsAlert(R::string("saving.image.error.title"),
                                            R::string("saving.image.error.sub.title"), openAppSettingsPage);
        });
}

void PhotoPreviewPresenter::showFileSizeOf(PhotoPreviewViewInput& shown, int index) const {
    if (index < 0 || index >= static_cast<int>(images_.size())) return;
    if (const auto size = readableSizeOfText(images_[index]->size)) shown.showFileSize(*size);
}

void PhotoPreviewPresenter::moveHighlight(int index) {
    const auto marked = std::find_if(images_.begin(), images_.end(), [](const auto& image) {
        return image->isHighlighted;
    });
    // Clearing one mark is enough as long as the pack holds at most one. Clearing comes first, so
    // moving the mark to the image that already has it leaves it marked.
    if (marked != images_.end()) (*marked)->isHighlighted = false;
    if (index >= 0 && index < static_cast<int>(images_.size())) images_[index]->isHighlighted = true;
}
