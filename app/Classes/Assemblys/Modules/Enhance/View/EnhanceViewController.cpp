/*
 * Runs the Enhance screen: the grid, its empty state, saving and the start of a new enhancement.
 * Rows are read from output->items(), which viewIsReady fills and ordersLoaded replaces before
 * calling reload. Every appearance starts a refresh, whose answer goes to the presenter and
 * returns here only if the list changed. A download reads the full image from the cache, has the
 * presenter save it and then marks the item. A picked photo goes through loadPickedPhotos to the
 * preview or to an alert.
 */
#include "Assemblys/Modules/Enhance/View/EnhanceViewController.h"

#include "Assemblys/Modules/Enhance/Common/EnhanceCell.h"
#include "Assemblys/Modules/Enhance/Common/EnhanceImages.h"
#include "Assemblys/Modules/Enhance/Common/SinglePhotoPicker.h"
#include "Common/Views/Extensions/ReusableCells.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Dispatch/DispatchQueue.h"
#include "Resources/R.h"
#include "UIKit/UIScreen.h"

namespace {
constexpr double refreshTimeout = 8;
constexpr CGFloat itemHeight = 231;
}  // namespace

void EnhanceViewController::viewDidLoad() {
    setupInterface();
    createEnhanceView->addTapGesture([weakSelf = weakAs<EnhanceViewController>()] {
        // The screen is both presenter and delegate, and is held weakly because its own view keeps
        // this closure.
        if (const auto self = weakSelf.lock()) presentSinglePhotoPicker(*self, self);
    });
    output->viewIsReady();
}

void EnhanceViewController::setupInterface() {
    titleLabel->setText(R::string("enhance.title"));
    titleLabel->setFont(R::font::golosTextDemiBold(21));
    noEnhanceTitleLabel->setText(R::string("enhance.no.enhance.stack.main.title"));
    noEnhanceTitleLabel->setFont(R::font::golosTextRegular(16));
    noEnhanceSubTitleLabel->setText(R::string("enhance.no.enhance.stack.sub.title"));
    noEnhanceSubTitleLabel->setFont(R::font::golosTextRegular(12));
    registerCell<EnhanceCell>(*collectionView);
    // On a later turn, once viewIsReady has filled the items.
    DispatchQueue::main().asyncAfter(DispatchTime::now(), [weakSelf = weakAs<EnhanceViewController>()] {
        if (const auto self = weakSelf.lock()) self->applyEmptyState();
    });
    setCornerRadius(*createEnhanceView, 10);
    createEnhanceTitleLabel->setText(R::string("enhance.create.button.title"));
    createEnhanceTitleLabel->setFont(R::font::golosTextMedium(16));
}

void EnhanceViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    refreshOrders();
}

void EnhanceViewController::refreshOrders() {
    // Undoes the hiding done when a result or a preview was opened, as this runs on each return to
    // the screen.
    tabScreen_.setTabBarHidden(*this, false);
    tabScreen_.setNavigationRootInterfaceStyle(*this, UIUserInterfaceStyle::dark);
    // Past the timeout or on an error the handler does not run, so the current list stays on
    // screen.
    Promise<bool>([service = output->listService()](const auto& resolve, const auto& reject) {
        service->refreshEnhanceOrders(resolve, reject);
    })
        .timeout(refreshTimeout)
        .then([weakOutput = std::weak_ptr(output)](bool changed) {
            if (const auto presenter = weakOutput.lock()) presenter->ordersLoaded(changed);
        });
}

void EnhanceViewController::reload() {
    collectionView->reloadData();
    applyEmptyState();
}

void EnhanceViewController::applyEmptyState() {
    // Grid and placeholder are set from one flag, so exactly one of them shows.
    const bool empty = output->items().empty();
    collectionView->setHidden(empty);
    noEnhanceStackView->setHidden(!empty);
}

int EnhanceViewController::numberOfItemsInSection(UICollectionView&, int) {
    return static_cast<int>(output->items().size());
}

std::shared_ptr<UICollectionViewCell> EnhanceViewController::cellForItemAt(UICollectionView& collection,
                                                                          const IndexPath& indexPath) {
    const auto cell = dequeueReusableCell<EnhanceCell>(collection, indexPath);
    if (!cell) return std::make_shared<UICollectionViewCell>();
    // at() throws on a row outside the list, so the count and the cells must come from the same
    // items.
    cell->configure(output->items().at(static_cast<std::size_t>(indexPath.row)));
    // Assigned anew on each dequeue, so a reused cell reports its current row; the cell is
    // captured weakly since it owns this closure.
    cell->downloadImageTapped = [weakSelf = weakAs<EnhanceViewController>(), indexPath,
                                 weakCell = std::weak_ptr(cell)](std::shared_ptr<UIImage>) {
        const auto self = weakSelf.lock();
        const auto tapped = weakCell.lock();
        if (self && tapped) self->downloadImage(indexPath, tapped);
    };
    return cell;
}

std::optional<CGSize> EnhanceViewController::sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                                           const IndexPath&) {
    // Half of what is left after taking 50 from the screen width: a screen 390 wide gives cells of
    // 170 by 231.
    return CGSize{(UIScreen::main().bounds().width() - 50) * 0.5, itemHeight};
}

void EnhanceViewController::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    tabScreen_.setTabBarHidden(*this, true);
    const auto& item = output->items().at(static_cast<std::size_t>(indexPath.row));
    output->moduleRouter().openResult(item->url.value_or(""));
}

void EnhanceViewController::downloadImage(const IndexPath& indexPath, const std::shared_ptr<EnhanceCell>& cell) {
    // The item is the one tapped: a refresh that lands before the save ends may move it to another row.
    const auto item = output->items().at(static_cast<std::size_t>(indexPath.row));
    // Reads the original from the cache, since the picture in the cell was downsampled; that is
    // why the tap's image is ignored.
    Promise<std::shared_ptr<UIImage>>([url = item->url](const auto& resolve, const auto& reject) {
        cachedFullImage(url, resolve, reject);
    }).then([weakSelf = weakAs<EnhanceViewController>(), item, weakCell = std::weak_ptr(cell)](
                const std::shared_ptr<UIImage>& image) {
        const auto self = weakSelf.lock();
        if (!self) return;
        self->output->saveImage(image, [item, weakCell] {
            // The item remembers the save, so a later configure hides the control even if the cell
            // is gone or shows another item now.
            item->isDownloaded = true;
            const auto shown = weakCell.lock();
            if (shown && shown->shows(item)) shown->markDownloaded();
        });
    });
}

void EnhanceViewController::didFinishPicking(PHPickerViewController& picker, std::vector<PHPickerResult> results) {
    // A cancelled picker also arrives here, with empty results: it is dismissed and nothing is
    // loaded.
    picker.dismiss(true);
    loadPickedPhotos(
        results,
        [weakSelf = weakAs<EnhanceViewController>()](std::shared_ptr<UIImage> image) {
            const auto self = weakSelf.lock();
            if (!self) return;
            self->output->moduleRouter().openPreview(std::move(image));
            self->tabScreen_.setTabBarHidden(*self, true);
        },
        [weakSelf = weakAs<EnhanceViewController>()](const PickedPhotoRefusal& refusal) {
            if (const auto self = weakSelf.lock()) self->output->pickedPhotoRefused(refusal);
        });
}
