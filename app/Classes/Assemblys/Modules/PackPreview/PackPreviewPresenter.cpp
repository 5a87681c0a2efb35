/*
 * Runs the pack gallery: it keeps the result categories, works out the total size and the progress
 * step, and saves one image or the whole pack. setPack has to come before viewIsReady, which
 * computes both figures from the stored categories. Saving the pack goes from saveAll on the main
 * queue to a background queue for the access request and the downloads, then back to the main
 * queue in finishSaveAll. Callbacks hold the presenter weakly, so closing the screen is not held
 * up by pending work.
 */
#include "Assemblys/Modules/PackPreview/PackPreviewPresenter.h"

#include <algorithm>

#include "Common/Utilities/DigitsOnlyInt.h"
#include "Common/Utilities/QueueKind.h"
#include "Common/Utilities/ReviewRequest.h"
#include "Common/Utilities/Units.h"
#include "Core/Log.h"
#include "ImageCache/RemoteImageLoader.h"
#include "Photos/PHPhotoLibrary.h"
#include "Resources/R.h"

// The image objects stay shared with the caller, so a later markDownloaded is seen there too.
// Categories must not be null, since they are dereferenced unchecked.
void PackPreviewPresenter::setPack(std::vector<std::shared_ptr<OrdersResults>> items, std::string title) {
    items_ = std::move(items);
    title_ = std::move(title);
}

std::vector<std::shared_ptr<OrdersImages>> PackPreviewPresenter::allImages() const {
    std::vector<std::shared_ptr<OrdersImages>> images;
    for (const auto& category : items_) {
        if (category->imgs) images.insert(images.end(), category->imgs->begin(), category->imgs->end());
    }
    return images;
}

std::vector<std::string> PackPreviewPresenter::allImageURLs() const {
    std::vector<std::string> urls;
    for (const auto& image : allImages()) {
        if (image->url) urls.push_back(*image->url);
    }
    return urls;
}

// Gives null for a section or row out of range and for a category without images, so callers can
// pass an index path on without checking it first.
std::shared_ptr<OrdersImages> PackPreviewPresenter::imageAt(const IndexPath& indexPath) const {
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(items_.size())) return nullptr;
    const auto& images = items_[indexPath.section]->imgs;
    if (!images || indexPath.row < 0 || indexPath.row >= static_cast<int>(images->size())) return nullptr;
    return (*images)[indexPath.row];
}

void PackPreviewPresenter::viewIsReady() {
    const auto urlCount = allImageURLs().size();
    // Only images with a url count, because only they are saved. The division rounds down: 3 urls
    // give 33 and 7 give 14, so the last steps read 99 and 98 percent.
    stepPercent_ = urlCount == 0 ? 0 : static_cast<int>(100 / urlCount);
    totalSize_ = 0;
    for (const auto& image : allImages()) {
        // A size that is absent or has no usable number adds nothing, while the image still
        // appears in the grid. An image without url does count towards the total.
        if (!image->size) continue;
        if (const auto bytes = digitsOnlyInt(*image->size)) totalSize_ += static_cast<std::uint64_t>(*bytes);
    }
    const auto shown = view.lock();
    if (!shown) return;
    shown->showTitle(title_);
    shown->showTotalSize(Units{totalSize_}.readableSize());
}

// Two images with the same url open the pager at the first of them.
void PackPreviewPresenter::didSelectImage(const IndexPath& indexPath) {
    const auto images = allImages();
    const auto tapped = imageAt(indexPath);
    const auto tappedURL = tapped ? tapped->url : std::nullopt;
    // The pager takes one flat list, so the section and row become a position in it. With
    // categories of 3 and 2 images, row 1 of section 1 is position 4, unless an earlier image has
    // the same url.
    const auto first = std::find_if(images.begin(), images.end(),
                                    [&](const auto& image) { return image->url == tappedURL; });
    const auto index = first != images.end() ? static_cast<int>(first - images.begin()) : indexPath.row;
    router->openPhotoPreview(index, images, title_);
}

void PackPreviewPresenter::saveImage(std::shared_ptr<UIImage> image, std::function<void()> completion) {
    imageService->saveImage(std::move(image))
        .then([completion = std::move(completion)](bool saved) {
            if (saved && completion) completion();
        })
        .catch_([weakSelf = weak_from_this()](const platform::Error&) {
            if (const auto self = weakSelf.lock()) self->showSaveError();
        });
}

// The tile shows a thumbnail; the library gets the image whole, from the cache or the server, and the thumbnail only
// when the whole image cannot be had.
void PackPreviewPresenter::saveImageAt(const IndexPath& indexPath, std::shared_ptr<UIImage> shown,
                                       std::function<void()> completion) {
    const auto image = imageAt(indexPath);
    const auto url = image && image->url ? URL::fromString(*image->url) : std::nullopt;
    // Without a valid url there is nothing better to fetch, so the picture on the tile is saved.
    if (!url) return saveImage(std::move(shown), std::move(completion));
    RemoteImageLoader::shared().retrieveImage(
        *url, {}, [weakSelf = weak_from_this(), shown, completion](const ImageLoadResult& result) {
            const auto self = weakSelf.lock();
            if (!self) return;
            const auto* whole = std::get_if<RetrievedImage>(&result);
            self->saveImage(whole ? whole->image : shown, completion);
        });
}

void PackPreviewPresenter::markDownloaded(const IndexPath& indexPath) {
    // The flag lives on the shared image object, not the tile, so it outlasts cell reuse.
    if (const auto image = imageAt(indexPath)) image->isDownloaded = true;
}

void PackPreviewPresenter::showSaveError() {
    router->showSettingsAlert(R::string("saving.image.error.title"), R::string("saving.image.error.sub.title"),
                              openAppSettingsPage);
}

// An empty pack has nothing to save: the tap shows nothing and asks for nothing.
void PackPreviewPresenter::saveAll() {
    // Collected here, before leaving the main queue, so the background run works on its own copy
    // and never reads items_.
    auto urls = allImageURLs();
    if (urls.empty()) return;
    if (const auto shown = view.lock()) shown->showSavingStarted();
    // The run that follows blocks its thread for every download and write, so it must not start on
    // the main queue.
    performOnQueue(
        [weakSelf = weak_from_this(), urls = std::move(urls)] {
            PHPhotoLibrary::requestAuthorization(PHAccessLevel::addOnly, [weakSelf, urls](PHAuthorizationStatus status) {
                // The locked pointer keeps the presenter, and with it the image service, alive
                // until the blocking run returns.
                if (const auto self = weakSelf.lock()) {
                    self->saveAllWithAccess(status == PHAuthorizationStatus::authorized, urls);
                }
            });
        },
        QueueKind::background);
}

void PackPreviewPresenter::saveAllWithAccess(bool granted, std::vector<std::string> urls) {
    const auto weakSelf = weak_from_this();
    if (!granted) {
        // The HUD and the alert belong to the main queue, and this method runs in the background.
        // The HUD goes first, so that the alert does not appear beneath it.
        DispatchQueue::main().async([weakSelf] {
            const auto self = weakSelf.lock();
            if (!self) return;
            if (const auto shown = self->view.lock()) shown->hideSaving();
            self->showSaveError();
        });
        return;
    }
    const auto step = stepPercent_;
    // Blocks until every url was tried. Each progress call carries the count saved so far, so with
    // 3 urls the HUD gets 33, 66 and 99; an image that fails moves nothing.
    const auto outcome = saveImagesOneByOne(urls, *imageService, [weakSelf, step](int saved) {
        const auto self = weakSelf.lock();
        const auto shown = self ? self->view.lock() : nullptr;
        if (shown) shown->showSavingProgress(saved * step);
    });
    DispatchQueue::main().async([weakSelf, outcome, total = static_cast<int>(urls.size())] {
        if (const auto self = weakSelf.lock()) self->finishSaveAll(outcome, total);
    });
}

// Success is shown only when every image reached the library; a library that could not write shows the save
// error; images that could not be downloaded are counted in the HUD.
void PackPreviewPresenter::finishSaveAll(const PackSavingOutcome& outcome, int total) {
    platform::Console::print("MULTI SAVE ENDED");
    if (const auto shown = view.lock()) {
        if (outcome.unwritten > 0) {
            shown->hideSaving();
            showSaveError();
        } else if (outcome.unreadable > 0) {
            shown->showSavingIncomplete(outcome.saved, total);
        } else {
            shown->showSavingSucceeded();
        }
    }
    // One saved image is enough to ask for a review, even if others failed or the view is gone.
    // The flag is stored right after the request, so later runs do not ask again.
    if (outcome.saved > 0 && !config->value<bool>(AppConfigKey::isRated)) {
        requestReviewInActiveScene();
        config->setValue(true, AppConfigKey::isRated);
    }
}
