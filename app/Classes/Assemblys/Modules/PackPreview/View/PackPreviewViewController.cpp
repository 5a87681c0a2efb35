/*
 * Shows the pack as a grid with one section per result category, along with the save-all button
 * and its HUD. The data stays with the output: the grid's methods read its items each time, and
 * taps are passed back to it. Saving one image starts at a tile's button, goes through the output,
 * and returns to flag the image as downloaded. Saving all is driven by the output, which calls the
 * showSaving methods on the main queue.
 */
#include "Assemblys/Modules/PackPreview/View/PackPreviewViewController.h"

#include "Assemblys/Modules/PackPreview/Common/PackPreviewCell.h"
#include "Common/Utilities/QueueKind.h"
#include "Common/Views/Extensions/ReusableCells.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Resources/R.h"
#include "UIKit/UIScreen.h"

namespace {
// In points, the same on every screen; only the tile's width adapts.
constexpr CGFloat tileHeight = 158;
// How long the HUD's last form stays.
constexpr double endingDuration = 2;
}  // namespace

void PackPreviewViewController::viewDidLoad() {
    setUpInterface();
    // The controller owns the views that own these closures, so strong captures would form a
    // cycle.
    const auto weakSelf = std::weak_ptr(sharedAs<PackPreviewViewController>());
    backButton->onTap([weakSelf] {
        if (const auto self = weakSelf.lock()) self->output->didTapBack();
    });
    downloadAllView->addTapGesture([weakSelf] {
        if (const auto self = weakSelf.lock()) self->output->saveAll();
    });
    // Comes last because the output answers at once with the title and the total size, which need
    // the labels set up. The output must be in place before the view loads.
    output->viewIsReady();
}

void PackPreviewViewController::setUpInterface() {
    titleLabel->setFont(R::font::golosTextMedium(21));
    registerCell<PackPreviewCell>(*collectionView);
    setCornerRadius(*downloadAllView, 10);
    downloadAllTitleLabel->setText(R::string("pack.preview.download.all.button.title"));
    downloadAllTitleLabel->setFont(R::font::golosTextMedium(16));
    downloadAllMbLabel->setFont(R::font::golosTextRegular(16));
}

void PackPreviewViewController::showTitle(const std::string& title) { titleLabel->setText(title); }

void PackPreviewViewController::showTotalSize(const std::string& size) { downloadAllMbLabel->setText(size); }

// Sets the whole HUD anew, since the same HUD object serves every run and may still hold the
// ending of the last one.
void PackPreviewViewController::showSavingStarted() {
    hud->setVibrancyEnabled(true);
    hud->setIndicatorView(std::make_shared<HUDPieIndicatorView>());
    hud->setProgress(0);
    hud->detailTextLabel()->setText(R::string("pack.preview.hud.zero.complete"));
    hud->textLabel()->setText(R::string("pack.preview.hud.saving.title"));
    hud->show(view());
}

void PackPreviewViewController::showSavingProgress(int percent) {
    // The HUD takes a fraction, the text a whole percentage: 33 becomes 0.33 and stays 33 in the
    // label.
    hud->setProgress(static_cast<float>(percent) / 100, true);
    hud->detailTextLabel()->setText(R::format("pack.preview.hud.percent.saved.title", percent));
}

void PackPreviewViewController::showSavingSucceeded() {
    showSavingEnding(R::string("pack.preview.hud.success.title"), std::make_shared<HUDSuccessIndicatorView>());
}

void PackPreviewViewController::showSavingIncomplete(int saved, int total) {
    // No indicator is passed, so this ending consists of its text alone, for example 1 of 3
    // images.
    showSavingEnding(R::format("pack.preview.hud.incomplete.title", saved, total), nullptr);
}

// The pie first finishes filling to its last share, then the ending replaces it for a while.
void PackPreviewViewController::showSavingEnding(std::string text, std::shared_ptr<HUDIndicatorView> indicator) {
    // Holds the HUD weakly, so a screen closed during the delay is not kept alive and the ending
    // is dropped.
    performAfter(HUDIndicatorView::progressAnimationDuration, [weakHUD = std::weak_ptr(hud), text = std::move(text),
                                                               indicator = std::move(indicator)] {
        const auto shown = weakHUD.lock();
        if (!shown) return;
        shown->textLabel()->setText(text);
        // Clears the percentage, which would otherwise stay under the ending's text.
        shown->detailTextLabel()->setText(std::nullopt);
        shown->setIndicatorView(indicator);
        shown->dismissAfterDelay(endingDuration);
    });
}

// Leaves without an ending or a delay, for the cases where an alert follows.
void PackPreviewViewController::hideSaving() { hud->dismiss(false); }

int PackPreviewViewController::numberOfSections(UICollectionView&) {
    return static_cast<int>(output->items().size());
}

int PackPreviewViewController::numberOfItemsInSection(UICollectionView&, int section) {
    const auto& images = output->items()[section]->imgs;
    // A category without images keeps its section and header but has no tiles. This zero is also
    // what lets cellForItemAt dereference the images unchecked.
    return images ? static_cast<int>(images->size()) : 0;
}

std::shared_ptr<UICollectionViewCell> PackPreviewViewController::cellForItemAt(UICollectionView& grid,
                                                                               const IndexPath& indexPath) {
    const auto cell = dequeueReusableCell<PackPreviewCell>(grid, indexPath);
    if (!cell) return std::make_shared<UICollectionViewCell>();
    cell->configure((*output->items()[indexPath.section]->imgs)[indexPath.row]);
    // Set on every dequeue, so a reused tile drops the handler with its former index path. The
    // tile is captured weakly because it owns this closure.
    cell->downloadImageTapped = [weakSelf = std::weak_ptr(sharedAs<PackPreviewViewController>()), indexPath,
                                 weakCell = std::weak_ptr(cell)](std::shared_ptr<UIImage> image) {
        const auto self = weakSelf.lock();
        const auto tile = weakCell.lock();
        if (self && tile) self->saveImage(indexPath, tile, std::move(image));
    };
    return cell;
}

void PackPreviewViewController::saveImage(const IndexPath& indexPath, const std::shared_ptr<PackPreviewCell>& cell,
                                          std::shared_ptr<UIImage> image) {
    // The tile has no image while it loads or after a failed load, and then the tap does nothing.
    if (!image) return;
    output->saveImageAt(indexPath, std::move(image), [weakSelf = std::weak_ptr(sharedAs<PackPreviewViewController>()), indexPath,
                                         weakCell = std::weak_ptr(cell)] {
        const auto self = weakSelf.lock();
        if (!self) return;
        // Recorded on the model first, so the button stays hidden when the image is configured
        // again, even if this tile is gone.
        self->output->markDownloaded(indexPath);
        if (const auto tile = weakCell.lock()) {
            tile->isDownloaded = true;
            tile->blurView->setHidden(true);
        }
    });
}

std::shared_ptr<UICollectionReusableView> PackPreviewViewController::viewForSupplementaryElementOfKind(
    UICollectionView& grid, const std::string& kind, const IndexPath& indexPath) {
    // Only section headers are known; other kinds, and a header of an unexpected class, get an
    // empty view, as the grid needs one in any case.
    if (kind != UICollectionElementKindSectionHeader) return std::make_shared<UICollectionReusableView>();
    const auto header = std::dynamic_pointer_cast<PackPreviewReusableView>(
        grid.dequeueReusableSupplementaryView(kind, std::string(headerIdentifier), indexPath));
    if (!header) return std::make_shared<UICollectionReusableView>();
    // A category without a name gets an empty title.
    header->titleLabel->setText(output->items()[indexPath.section]->category_name.value_or(""));
    return header;
}

std::optional<CGSize> PackPreviewViewController::sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                                               const IndexPath&) {
    // Two columns: 60 points are set aside for margins and the gap, and the rest is halved. A
    // screen 390 points wide gives tiles of 165.
    return CGSize{(UIScreen::main().bounds().size.width - 60) * 0.5, tileHeight};
}

void PackPreviewViewController::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    output->didSelectImage(indexPath);
}
