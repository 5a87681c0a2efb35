/*
 * Shows the style grid and passes taps on, keeping no choice of its own. Once the presenter is
 * told that the view is ready, the grid pulls its count and tiles from styleItems(). A tapped tile
 * goes to toggleStyle, and the presenter comes back through reloadItems for that one tile.
 */
#include "Assemblys/Modules/UploadSettingsStyles/View/UploadSettingsStylesViewController.h"

#include <cmath>

#include "Assemblys/Modules/UploadSettingsStyles/Common/UploadSettingStylesCell.h"
#include "Common/Views/Extensions/ReusableCells.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Resources/R.h"
#include "UIKit/UIScreen.h"

namespace {
constexpr CGFloat styleTileHeight = 144;
constexpr CGFloat tilesPerRow = 3;
}  // namespace

void UploadSettingsStylesViewController::viewDidLoad() {
    setupViews();
    setupHandlers();
    // This fills the items without asking for a reload, so it must run before the grid first asks
    // for its count.
    output->viewIsReady();
}

void UploadSettingsStylesViewController::setupViews() {
    for (const auto& bar : barViews) setCornerRadius(*bar, 2);
    titleLabel->setText(R::string("upload.settings.styles.title"));
    titleLabel->setFont(R::font::golosTextDemiBold(30));
    registerCell<UploadSettingStylesCell>(*collectionView);
    setCornerRadius(*continueButton, 10);
    continueButton->setTitle(R::string("upload.settings.styles.continue.button.title"), UIControl::State::normal);
    continueButton->titleLabel()->setFont(R::font::golosTextMedium(16));
    // Runs once for each loaded controller, so a newly pushed style screen sets the light style
    // again.
    tabScreen_.setNavigationRootInterfaceStyle(*this, UIUserInterfaceStyle::light);
}

void UploadSettingsStylesViewController::setupHandlers() {
    // The controller owns the button and the button its handler; a strong pointer here would keep
    // all of them alive.
    closeButton->onTap([self = std::weak_ptr(sharedAs<UploadSettingsStylesViewController>())] {
        if (const auto controller = self.lock()) controller->output->moduleRouter().popToRootModule();
    });
    continueButton->onTap([self = std::weak_ptr(sharedAs<UploadSettingsStylesViewController>())] {
        if (const auto controller = self.lock()) controller->output->continueTapped();
    });
}

void UploadSettingsStylesViewController::reloadItems(const std::vector<IndexPath>& indexPaths) {
    collectionView->reloadItems(indexPaths);
}

int UploadSettingsStylesViewController::numberOfItemsInSection(UICollectionView&, int) {
    return static_cast<int>(output->styleItems().size());
}

std::shared_ptr<UICollectionViewCell> UploadSettingsStylesViewController::cellForItemAt(UICollectionView& grid,
                                                                                      const IndexPath& indexPath) {
    const auto cell = dequeueReusableCell<UploadSettingStylesCell>(grid, indexPath);
    if (!cell) return std::make_shared<UICollectionViewCell>();
    // The row indexes styleItems() without a check. That holds because the list changes its length
    // only in viewIsReady.
    cell->configure(output->styleItems()[static_cast<std::size_t>(indexPath.row)]);
    return cell;
}

std::optional<CGSize> UploadSettingsStylesViewController::sizeForItemAt(UICollectionView& grid,
                                                                        UICollectionViewLayout& layout,
                                                                        const IndexPath&) {
    if (const auto* flow = dynamic_cast<UICollectionViewFlowLayout*>(&layout)) {
        // Three tiles have two gaps between them.
        const CGFloat taken = flow->sectionInset.left + flow->sectionInset.right + 2 * flow->minimumInteritemSpacing;
        // Rounding down keeps three tiles in the row: 380 free points give 126 each, 378 in all,
        // while 127 each would need 381 and push the third tile down.
        return CGSize{std::trunc((grid.frame().width() - taken) / tilesPerRow), styleTileHeight};
    }
    // Another layout has no insets to read, so 60 points are set aside: a width of 375 gives 105.
    return CGSize{(UIScreen::main().bounds().width() - 60) / tilesPerRow, styleTileHeight};
}

void UploadSettingsStylesViewController::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    output->toggleStyle(indexPath.row, indexPath);
}
