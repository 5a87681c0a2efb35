/*
 * Declares the pager's screen, which is at once the view the presenter drives and the data source
 * and layout delegate of its thumbnail strip. The view fields and output must be set before
 * viewDidLoad, which uses them unchecked. The controller owns the presenter through output, while
 * the presenter refers back to its view weakly, so the two don't keep each other alive.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/PhotoPreview/PhotoPreviewProtocols.h"
#include "ProgressHUD/HUDView.h"
#include "UIKit/UIButton.h"
#include "UIKit/UICollectionView.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIViewController.h"

class PhotoPreviewViewController final : public UIViewController,
                                         public PhotoPreviewViewInput,
                                         public UICollectionViewDataSource,
                                         public UICollectionViewDelegateFlowLayout {
public:
    NS_RUNTIME_NAME("Orvelle.PhotoPreviewViewController")

    std::shared_ptr<PhotoPreviewViewOutput> output;
    std::shared_ptr<UIButton> backButton;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UILabel> currentIndexLabel;
    std::shared_ptr<UICollectionView> collectionView;
    std::shared_ptr<UIImageView> mainImageView;
    std::shared_ptr<UIView> downloadView;
    std::shared_ptr<UILabel> downloadTitleLabel;
    std::shared_ptr<UILabel> downloadMbLabel;
    // One HUD serves the controller for its whole life and is shown and dismissed again within
    // each download.
    const std::shared_ptr<HUDView> hud = HUDView::make(HUDStyle::dark);

    void viewDidLoad() override;

    // PhotoPreviewViewInput
    void showTitle(const std::string& title) override;
    void showFileSize(const std::string& size) override;
    void showPage(int index) override;
    // Does nothing if the index is outside the strip when the queued scroll runs.
    void scrollToThumbnail(int index) override;
    void reloadThumbnails() override;

    // The thumbnail strip
    int numberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                        const IndexPath& indexPath) override;
    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&, const IndexPath&) override;

private:
    void setUpInterface();
    void download();
    // Puts the image on the large view first, then tells the presenter, which updates the size,
    // mark and page.
    void didTapThumbnail(int index, std::shared_ptr<UIImage> image);
};
