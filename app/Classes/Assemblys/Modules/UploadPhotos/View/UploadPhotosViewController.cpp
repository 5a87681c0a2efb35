/*
 * Shows the example rows and takes the user from the photo picker to the upload. The choose button
 * presents the picker; its result goes to photosPicked, which applies the count rule and starts
 * the encoding, and then to photosLoaded, which sends the JPEGs on through the router. The rows
 * and the order id are read from the output when needed, not copied here, so the output must be
 * set before the view loads.
 */
#include "Assemblys/Modules/UploadPhotos/View/UploadPhotosViewController.h"

#include "Assemblys/Modules/UploadPhotos/Common/PickedPhotoEncoding.h"
#include "Assemblys/Modules/UploadPhotos/Common/UploadPhotosCell.h"
#include "Common/Views/Extensions/ReusableCells.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Resources/R.h"

namespace {
constexpr int pickerSelectionLimit = 10;
// The picker is given only the upper limit, so this one is checked after it returns: 4 photos
// bring the alert, 5 go on.
constexpr std::size_t minimumPhotos = 5;
}  // namespace

void UploadPhotosViewController::viewDidLoad() {
    setUpInterface();
    closeButton->onTap([weakSelf = weakAs<UploadPhotosViewController>()] {
        if (const auto self = weakSelf.lock()) self->closeTapped();
    });
    choosePhotoButton->onTap([weakSelf = weakAs<UploadPhotosViewController>()] {
        if (const auto self = weakSelf.lock()) self->showPicker();
    });
    // Fills the rows that the data source reads; a table asked before this call would find none.
    output->viewIsReady();
}

void UploadPhotosViewController::setUpInterface() {
    for (const auto& bar : barViews) setCornerRadius(*bar, 2);
    titleLabel->setText(R::string("upload.photos.title"));
    titleLabel->setFont(R::font::golosTextBold(24));
    registerCell<UploadPhotosCell>(*tableView);
    tableView->setDataSource(sharedAs<UploadPhotosViewController>());
    setCornerRadius(*choosePhotoButton, 10);
    choosePhotoButton->setTitle(R::string("upload.photos.choose.button.title"), UIControl::State::normal);
    choosePhotoButton->titleLabel()->setFont(R::font::golosTextMedium(16));
    tabScreen_.setNavigationRootInterfaceStyle(*this, UIUserInterfaceStyle::light);
}

void UploadPhotosViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    // This also runs when the upload screen is popped, which is how the photos of a cancelled
    // upload get removed; viewDidLoad would not run again then.
    output->clearOrderPhotos();
}

int UploadPhotosViewController::numberOfRowsInSection(UITableView&, int) {
    return static_cast<int>(output->exampleRows().size());
}

std::shared_ptr<UITableViewCell> UploadPhotosViewController::cellForRowAt(UITableView& table,
                                                                         const IndexPath& indexPath) {
    const auto cell = dequeueReusableCell<UploadPhotosCell>(table, indexPath);
    // A data source has to return a cell, so a plain one fills in when the expected type is not
    // available.
    if (!cell) return std::make_shared<UITableViewCell>();
    const auto& row = output->exampleRows().at(static_cast<std::size_t>(indexPath.row));
    cell->configure(row.isGood, row.subText, row.images);
    return cell;
}

void UploadPhotosViewController::closeTapped() { output->moduleRouter().close(); }

void UploadPhotosViewController::showPicker() {
    PHPickerConfiguration configuration;
    configuration.selectionLimit = pickerSelectionLimit;
    configuration.filter = PHPickerFilter::images();
    const auto picker = std::make_shared<PHPickerViewController>(std::move(configuration));
    picker->setDelegate(sharedAs<UploadPhotosViewController>());
    present(picker, true);
}

void UploadPhotosViewController::didFinishPicking(PHPickerViewController& picker, std::vector<PHPickerResult> results) {
    photosPicked(picker, results);
}

// The count rule looks at what was picked; photos that then fail to load or encode are dropped without a new check.
void UploadPhotosViewController::photosPicked(PHPickerViewController& picker,
                                              const std::vector<PHPickerResult>& results) {
    // The picker does not close itself, so this comes before the branches. A cancel arrives as an
    // empty pick and ends at the next check.
    picker.dismiss(true);
    if (results.empty()) return;
    if (results.size() < minimumPhotos) {
        output->moduleRouter().showAlert(R::string("upload.photos.alert.minimum.photos.title"), "");
        return;
    }
    std::vector<std::shared_ptr<NSItemProvider>> providers;
    for (const auto& result : results) {
        // Items that offer no image are dropped before loading: five picks with one such item go
        // on as four.
        if (result.itemProvider->canLoadObject<UIImage>()) providers.push_back(result.itemProvider);
    }
    // Stays up until photosLoaded. The encoding calls back even for an empty provider list, so the
    // HUD comes down in that case as well.
    hud->show(view());
    encodePickedPhotos(providers, [weakSelf = weakAs<UploadPhotosViewController>()](std::vector<JPEGData> photos) {
        if (const auto self = weakSelf.lock()) self->photosLoaded(std::move(photos));
    });
}

void UploadPhotosViewController::photosLoaded(std::vector<JPEGData> photos) {
    // The encoding completes on the main queue, so the HUD and the router can be used directly.
    hud->dismiss();
    // The id is read only now, so an order created while the photos were being encoded is still
    // picked up; it is empty if none was.
    output->moduleRouter().openUploadingPhotos(std::move(photos), output->currentOrderId());
}
