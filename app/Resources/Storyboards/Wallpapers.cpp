/*
 * Builds the "Wallpapers" scene and registers it while static objects are initialised. The title,
 * create bar and grid are placed one under another from the safe area's top, while the message for
 * an empty list is centred on the screen. The controller receives the views as outlets and serves
 * the grid as data source and delegate.
 */
#include "Assemblys/Modules/Wallpapers/View/WallpapersViewController.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Resources/Storyboards/DarkScreenLayout.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "Resources/R.h"
#include "UIKit/UICollectionViewLayout.h"
#include "UIKit/UIScreen.h"

namespace {
// Dark: the title, the create button under it, then the grid of wallpapers three to a line (scrolling clear of the
// tab bar), or in its place the centred message of an empty list.
[[maybe_unused]] const bool wallpapersStoryboardRegistered = [] {
    registerScene<WallpapersViewController>(
        "Wallpapers", [](WallpapersViewController& self, platform::InterfaceBuilder& builder) {
            const auto screen = UIScreen::main();
            const auto bounds = screen.bounds();
            const CGFloat width = bounds.size.width;
            const CGFloat top = screen.profile().safeAreaInsets.top;
            auto view = makeDarkRoot(builder);

            self.titleLabel = builder.makeOutlet<UILabel>("titleLabel", CGRect(20, top + 12, width - 40, 28));
            self.titleLabel->setTextColor(UIColor::white());

            const auto createBar = makeYellowBar(builder, "createWallpaperView", "createWallpaperLabel",
                                                 CGRect(20, top + 56, width - 40, 50));
            self.createWallpaperView = createBar.view;
            self.createWallpaperLabel = createBar.label;

            auto layout = std::make_shared<UICollectionViewFlowLayout>();
            layout->minimumLineSpacing = 20;
            layout->minimumInteritemSpacing = 20;
            // For three tiles to a line, a width of 375 less the side insets of 40 and two gaps of
            // 20 leaves 295, so a tile can be at most 98.3 wide; a wider one drops the line to
            // two.
            layout->sectionInset = {0, 20, 0, 20};
            // The create bar ends at top + 106, which leaves 20 between it and the grid. If the
            // bar's height or place changes, this must change with it.
            const CGFloat gridTop = top + 126;
            self.collectionView = builder.makeOutlet<UICollectionView>(
                "collectionView", CGRect(0, gridTop, width, bounds.size.height - gridTop), layout);
            self.collectionView->setCollectionViewLayout(layout);
            self.collectionView->setBackgroundColor(UIColor::clear());
            // The grid's frame runs to the bottom edge of the screen, so without this inset the
            // last line would come to rest there.
            self.collectionView->setContentInset({0, 0, 110, 0});
            self.collectionView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() |
                                                     UIViewAutoresizing::flexibleHeight());
            self.collectionView->setDataSource(self.sharedAs<WallpapersViewController>());
            self.collectionView->setDelegate(self.sharedAs<WallpapersViewController>());

            // Half the screen's height less half of its own 80 centres the stack: at a height of
            // 812 it runs from 366 to 446.
            self.noWallpapersStackView = builder.makeOutlet<UIStackView>(
                "noWallpapersStackView", CGRect(40, bounds.size.height * 0.5 - 40, width - 80, 80));
            self.noWallpapersStackView->setAxis(UIStackView::Axis::vertical);
            self.noWallpapersStackView->setSpacing(8);
            // The labels get no frame, because the stack places its arranged subviews itself.
            self.noWallpapersTitleLabel = builder.makeOutlet<UILabel>("noWallpapersTitleLabel");
            self.noWallpapersTitleLabel->setTextColor(UIColor::white());
            self.noWallpapersTitleLabel->setTextAlignment(NSTextAlignment::center);
            self.noWallpapersSubLabel = builder.makeOutlet<UILabel>("noWallpapersSubLabel");
            self.noWallpapersSubLabel->setTextColor(colorWithHex("8F8F8F"));
            self.noWallpapersSubLabel->setTextAlignment(NSTextAlignment::center);
            self.noWallpapersSubLabel->setNumberOfLines(0);
            self.noWallpapersStackView->addArrangedSubview(self.noWallpapersTitleLabel);
            self.noWallpapersStackView->addArrangedSubview(self.noWallpapersSubLabel);

            view->addSubview(self.titleLabel);
            view->addSubview(self.createWallpaperView);
            view->addSubview(self.collectionView);
            // The message overlaps the grid and neither is hidden here; added later, it lies above
            // the grid.
            view->addSubview(self.noWallpapersStackView);
            return view;
        });
    return true;
}();
}  // namespace
