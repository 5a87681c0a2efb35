/*
 * Declares the root screen of the Wallpapers tab, which acts as the presenter's view and as the
 * data source and layout delegate of its own grid. What the grid shows comes from a private copy
 * of the list, replaced as a whole by reload.
 */
#pragma once

#include <memory>
#include <vector>

#include "Assemblys/Modules/Wallpapers/WallpapersProtocols.h"
#include "Common/TabBarPresenter/TabScreenLink.h"
#include "UIKit/UICollectionView.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIStackView.h"
#include "UIKit/UIViewController.h"

class WallpapersViewController final : public UIViewController,
                                       public WallpapersViewInput,
                                       public UICollectionViewDataSource,
                                       public UICollectionViewDelegateFlowLayout {
public:
    NS_RUNTIME_NAME("Orvelle.WallpapersViewController")

    std::shared_ptr<WallpapersViewOutput> output;
    std::shared_ptr<UILabel> titleLabel;
    /* Shown only while the list is empty; updateEmptyState switches it against collectionView. */
    std::shared_ptr<UIStackView> noWallpapersStackView;
    std::shared_ptr<UILabel> noWallpapersTitleLabel;
    std::shared_ptr<UILabel> noWallpapersSubLabel;
    std::shared_ptr<UICollectionView> collectionView;
    /* A plain view made tappable by a gesture added in viewDidLoad. */
    std::shared_ptr<UIView> createWallpaperView;
    std::shared_ptr<UILabel> createWallpaperLabel;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    /* Takes the list by value and moves it in, so the presenter's own list stays untouched. */
    void reload(std::vector<WallpaperModel> wallpapers) override;

    int numberOfItemsInSection(UICollectionView& collection, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collection,
                                                        const IndexPath& indexPath) override;
    void didSelectItemAt(UICollectionView& collection, const IndexPath& indexPath) override;
    std::optional<CGSize> sizeForItemAt(UICollectionView& collection, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;

private:
    void setUpInterface();
    void updateEmptyState();

    /* Used to hide and show the tab bar and to set the interface style. */
    TabScreenLink tabScreen_;
    /* Grid item n is element n here, for the cells and for taps alike. */
    std::vector<WallpaperModel> wallpapers_;
};
