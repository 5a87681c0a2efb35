/*
 * Declares the style screen as data source and layout delegate of its grid and as the view its
 * presenter talks to. The output and the subviews have to be in place before viewDidLoad, which
 * uses them without a check.
 */
#pragma once

#include <memory>
#include <vector>

#include "Assemblys/Modules/UploadSettingsStyles/UploadSettingsStylesProtocols.h"
#include "Common/TabBarPresenter/TabScreenLink.h"
#include "UIKit/UIButton.h"
#include "UIKit/UICollectionView.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIViewController.h"

// The style screen: a grid of style tiles, three to a row, read from the presenter's items.
class UploadSettingsStylesViewController final : public UIViewController,
                                                 public UploadSettingsStylesViewInput,
                                                 public UICollectionViewDataSource,
                                                 public UICollectionViewDelegateFlowLayout {
public:
    NS_RUNTIME_NAME("Orvelle.UploadSettingsStylesViewController")

    std::shared_ptr<UploadSettingsStylesViewOutput> output;
    // Every entry must be non-null, since setupViews rounds each one's corners.
    std::vector<std::shared_ptr<UIView>> barViews;
    std::shared_ptr<UIButton> closeButton;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UICollectionView> collectionView;
    std::shared_ptr<UIButton> continueButton;

    std::shared_ptr<CustomTabBarController> customTabBarController() { return tabScreen_.customTabBarController(*this); }

    void viewDidLoad() override;

    // Redraws just the given tiles, from the presenter's current items.
    void reloadItems(const std::vector<IndexPath>& indexPaths) override;

    int numberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                        const IndexPath& indexPath) override;
    // The width follows the grid's width and the layout's insets and spacing; the height is fixed.
    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

private:
    void setupViews();
    void setupHandlers();

    // Reaches the tab bar controller and sets the navigation root's light or dark style; each call
    // is handed this controller.
    TabScreenLink tabScreen_;
};
