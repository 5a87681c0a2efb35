/*
 * Shows the wallpaper grid or, when there are none, a message in its place, with a button for
 * creating more. The presenter sends the list through reload, which keeps a copy that the grid's
 * data source and selection methods then read by index. The tab bar is hidden before another
 * screen is opened and comes back in viewWillAppear, which also asks for a refresh.
 */
#include "Assemblys/Modules/Wallpapers/View/WallpapersViewController.h"

#include "Assemblys/Modules/Wallpapers/Common/MainWallpaperCell.h"
#include "Common/Views/Extensions/ReusableCells.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Dispatch/DispatchQueue.h"
#include "Resources/R.h"
#include "UIKit/UIScreen.h"

void WallpapersViewController::viewDidLoad() {
    setUpInterface();
    // Held weakly, as the controller owns the view that keeps this gesture.
    createWallpaperView->addTapGesture([self = std::weak_ptr(sharedAs<WallpapersViewController>())] {
        const auto controller = self.lock();
        if (!controller) return;
        controller->tabScreen_.setTabBarHidden(*controller, true);
        controller->output->openCreateWallpaper();
    });
    // The presenter answers at once with reload, so the cell class must already be registered by
    // setUpInterface.
    output->viewIsReady();
}

void WallpapersViewController::setUpInterface() {
    titleLabel->setText(R::string("wallpapers.title"));
    titleLabel->setFont(R::font::golosTextDemiBold(21));
    noWallpapersTitleLabel->setText(R::string("main.no.wallpapers.stack.main.title"));
    noWallpapersTitleLabel->setFont(R::font::golosTextRegular(16));
    noWallpapersSubLabel->setText(R::string("main.no.wallpapers.stack.sub.title"));
    noWallpapersSubLabel->setFont(R::font::golosTextRegular(12));
    registerCell<MainWallpaperCell>(*collectionView);
    // Runs in a later turn of the main queue, so it reads the list as it stands then, not the
    // empty one of this moment.
    DispatchQueue::main().asyncAfter(DispatchTime::now(), [self = std::weak_ptr(sharedAs<WallpapersViewController>())] {
        if (const auto controller = self.lock()) controller->updateEmptyState();
    });
    setCornerRadius(*createWallpaperView, 10);
    createWallpaperLabel->setText(R::string("main.create.wallpapers.button.title"));
    createWallpaperLabel->setFont(R::font::golosTextMedium(16));
}

// Runs on the first showing and again on each return, undoing the hidden tab bar left by a tap on
// a wallpaper or the create button.
void WallpapersViewController::viewWillAppear(bool) {
    tabScreen_.setTabBarHidden(*this, false);
    tabScreen_.setNavigationRootInterfaceStyle(*this, UIUserInterfaceStyle::dark);
    output->refreshOrders();
}

void WallpapersViewController::reload(std::vector<WallpaperModel> wallpapers) {
    // The copy is replaced before reloadData, so the counts and cells the grid asks for come from
    // the new list.
    wallpapers_ = std::move(wallpapers);
    collectionView->reloadData();
    updateEmptyState();
}

// Exactly one of the two views is visible, whichever way the list changes.
void WallpapersViewController::updateEmptyState() {
    collectionView->setHidden(wallpapers_.empty());
    noWallpapersStackView->setHidden(!wallpapers_.empty());
}

int WallpapersViewController::numberOfItemsInSection(UICollectionView&, int) {
    return static_cast<int>(wallpapers_.size());
}

std::shared_ptr<UICollectionViewCell> WallpapersViewController::cellForItemAt(UICollectionView& collection,
                                                                              const IndexPath& indexPath) {
    const auto cell = dequeueReusableCell<MainWallpaperCell>(collection, indexPath);
    // A blank cell is returned when no wallpaper cell can be dequeued, so the grid does not
    // receive null.
    if (!cell) return std::make_shared<UICollectionViewCell>();
    cell->configure(wallpapers_.at(static_cast<std::size_t>(indexPath.item())).url);
    return cell;
}

void WallpapersViewController::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    tabScreen_.setTabBarHidden(*this, true);
    output->openPreview(wallpapers_.at(static_cast<std::size_t>(indexPath.item())).url);
}

std::optional<CGSize> WallpapersViewController::sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                                              const IndexPath&) {
    // Keeps 80 points of the screen width free for margins and gaps and splits the rest in three:
    // at 390 wide, each cell is (390 - 80) / 3, about 103.3.
    return CGSize((UIScreen::main().bounds().size.width - 80) / 3, 212);
}
