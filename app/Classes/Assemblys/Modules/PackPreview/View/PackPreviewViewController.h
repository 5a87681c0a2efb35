/*
 * Declares the gallery's screen, which is at once the presenter's view and the grid's data source
 * and layout delegate. Its views are public fields, reachable from outside the class, as is the
 * output it reads the pack from. Calls from the presenter change the labels and the HUD, while
 * calls from the grid are answered from the output's items. The private methods cover the one-time
 * styling, the HUD's endings and saving a single tile.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/PackPreview/PackPreviewProtocols.h"
#include "ProgressHUD/HUDView.h"
#include "UIKit/UIButton.h"
#include "UIKit/UICollectionView.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIViewController.h"

// A forward declaration is enough, as the cell appears here only inside a shared_ptr reference.
class PackPreviewCell;

class PackPreviewViewController final : public UIViewController,
                                        public PackPreviewViewInput,
                                        public UICollectionViewDataSource,
                                        public UICollectionViewDelegateFlowLayout {
public:
    NS_RUNTIME_NAME("Orvelle.PackPreviewViewController")

    // The reuse identifier the storyboard registers the section header under.
    static constexpr std::string_view headerIdentifier = "PackPreviewReusableView.AutoGen";

    // Strong, while the presenter points back weakly, so the two do not keep each other alive. It
    // must be set before the view loads.
    std::shared_ptr<PackPreviewViewOutput> output;
    std::shared_ptr<UIButton> backButton;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UICollectionView> collectionView;
    std::shared_ptr<UIView> downloadAllView;
    std::shared_ptr<UILabel> downloadAllTitleLabel;
    std::shared_ptr<UILabel> downloadAllMbLabel;
    // One HUD for the screen's whole life, reused by every save; the pointer never changes, so
    // delayed closures can watch it weakly.
    const std::shared_ptr<HUDView> hud = HUDView::make(HUDStyle::dark);

    void viewDidLoad() override;

    // PackPreviewViewInput
    void showTitle(const std::string& title) override;
    void showTotalSize(const std::string& size) override;
    void showSavingStarted() override;
    void showSavingProgress(int percent) override;
    void showSavingSucceeded() override;
    void showSavingIncomplete(int saved, int total) override;
    void hideSaving() override;

    // The grid
    int numberOfSections(UICollectionView& collectionView) override;
    int numberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                        const IndexPath& indexPath) override;
    std::shared_ptr<UICollectionReusableView> viewForSupplementaryElementOfKind(UICollectionView& collectionView,
                                                                               const std::string& kind,
                                                                               const IndexPath& indexPath) override;
    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&, const IndexPath&) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

private:
    void setUpInterface();
    // Replaces the progress after its last animation; a null indicator leaves only the text.
    void showSavingEnding(std::string text, std::shared_ptr<HUDIndicatorView> indicator);
    // Does nothing for a null image; otherwise hides the tile's button once the save has
    // succeeded.
    void saveImage(const IndexPath& indexPath, const std::shared_ptr<PackPreviewCell>& cell,
                   std::shared_ptr<UIImage> image);
};
