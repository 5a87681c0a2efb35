/*
 * Draws the photo pager and reports its taps to the presenter behind output. On loading, the
 * interface is set up first, then selectImage makes the presenter call back for the title, size,
 * page, mark and scroll position. The strip keeps no list of its own: its count and cells are read
 * from output->images() at each reload. A thumbnail's tap hands over the picture it already shows,
 * so the large view changes without a new load.
 */
#include "Assemblys/Modules/PhotoPreview/View/PhotoPreviewViewController.h"

#include "Assemblys/Modules/PhotoPreview/Common/PhotoPreviewCell.h"
#include "Common/Utilities/QueueKind.h"
#include "Common/Views/Extensions/ReusableCells.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "ImageCache/RemoteImage.h"
#include "Resources/R.h"

namespace {
// The side of a square thumbnail; the strip offset expected by the screen test is worked out from
// it.
constexpr CGFloat thumbnailSide = 64;
}

void PhotoPreviewViewController::viewDidLoad() {
    setUpInterface();
    // The buttons belong to this controller, so their closures hold it weakly to avoid a cycle.
    const auto weakSelf = std::weak_ptr(sharedAs<PhotoPreviewViewController>());
    backButton->onTap([weakSelf] {
        if (const auto self = weakSelf.lock()) self->output->didTapBack();
    });
    downloadView->addTapGesture([weakSelf] {
        if (const auto self = weakSelf.lock()) self->download();
    });
    // Comes last because it calls back into the labels and reloads the strip, which needs its cell
    // class registered.
    output->selectImage();
}

void PhotoPreviewViewController::setUpInterface() {
    titleLabel->setFont(R::font::golosTextMedium(21));
    currentIndexLabel->setFont(R::font::golosTextMedium(16));
    const auto& images = output->images();
    const auto selected = output->selectedIndex();
    // The opening index is stored unchecked by the presenter; one out of range leaves the large
    // view without a load.
    if (selected >= 0 && selected < static_cast<int>(images.size())) {
        const auto& url = images[selected]->url;
        RemoteImage::load(mainImageView, url ? URL::fromString(*url) : std::nullopt);
    }
    registerCell<PhotoPreviewCell>(*collectionView);
    setCornerRadius(*downloadView, 10);
    downloadTitleLabel->setText(R::string("photo.preview.download.button.title"));
    downloadTitleLabel->setFont(R::font::golosTextMedium(16));
    downloadMbLabel->setFont(R::font::golosTextRegular(16));
}

// The HUD only flashes: the save runs on without an indicator, and tells of nothing but a failure.
void PhotoPreviewViewController::download() {
    hud->show(view());
    // The picture saved is the one on screen, whether it came from the opening load or a tapped
    // thumbnail. With none there, nothing is saved.
    if (const auto image = mainImageView->image()) output->saveImage(image, [] {});
    hud->dismiss();
}

void PhotoPreviewViewController::didTapThumbnail(int index, std::shared_ptr<UIImage> image) {
    // A thumbnail without a picture passes null, which empties the large view until another one is
    // set.
    mainImageView->setImage(std::move(image));
    output->didTapThumbnail(index);
}

void PhotoPreviewViewController::showTitle(const std::string& title) { titleLabel->setText(title); }

void PhotoPreviewViewController::showFileSize(const std::string& size) { downloadMbLabel->setText(size); }

void PhotoPreviewViewController::showPage(int index) {
    // Indices count from 0 and the text from 1: index 4 of ten images gives "5 of 10".
    currentIndexLabel->setText(
        R::format("photo.preview.page.of.title", index + 1, static_cast<int>(output->images().size())));
}

// Queued behind the work already on the main queue, so that the strip has its items when it scrolls.
void PhotoPreviewViewController::scrollToThumbnail(int index) {
    performOnQueue(
        [weakSelf = std::weak_ptr(sharedAs<PhotoPreviewViewController>()), index] {
            const auto self = weakSelf.lock();
            // The range is checked when the block runs, against the items the strip has by then.
            if (!self || index < 0 || index >= self->collectionView->numberOfItemsInSection(0)) return;
            self->collectionView->scrollToItem(IndexPath::forItem(index, 0),
                                               UICollectionViewScrollPosition::centeredHorizontally, false);
        },
        QueueKind::main);
}

void PhotoPreviewViewController::reloadThumbnails() { collectionView->reloadData(); }

int PhotoPreviewViewController::numberOfItemsInSection(UICollectionView&, int) {
    return static_cast<int>(output->images().size());
}

std::shared_ptr<UICollectionViewCell> PhotoPreviewViewController::cellForItemAt(UICollectionView& strip,
                                                                                const IndexPath& indexPath) {
    const auto cell = dequeueReusableCell<PhotoPreviewCell>(strip, indexPath);
    if (!cell) return std::make_shared<UICollectionViewCell>();
    // The item needs no range check as long as the pack is unchanged since the strip asked for its
    // count.
    cell->configure(*output->images()[indexPath.item()]);
    // Set anew each time a cell is dequeued, so that a reused cell reports its present index and
    // not its former one.
    cell->imageTapped = [weakSelf = std::weak_ptr(sharedAs<PhotoPreviewViewController>()),
                         index = indexPath.item()](std::shared_ptr<UIImage> image) {
        if (const auto self = weakSelf.lock()) self->didTapThumbnail(index, std::move(image));
    };
    return cell;
}

std::optional<CGSize> PhotoPreviewViewController::sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                                                const IndexPath&) {
    return CGSize{thumbnailSide, thumbnailSide};
}
