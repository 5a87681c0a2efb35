/*
 * Registers the builder of the gallery screen, which places its views with frames worked out from
 * the screen's size and safe area. The button bar is measured up from the bottom and the grid
 * takes the space between the top line and that bar. The controller receives each view as an
 * outlet and also serves as the grid's data source and delegate.
 */
#include "Assemblys/Modules/PackPreview/View/PackPreviewViewController.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Resources/Storyboards/DarkScreenLayout.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "UIKit/UICollectionViewLayout.h"
#include "UIKit/UINib.h"
#include "UIKit/UIScreen.h"

namespace {
// The gallery: back button and title on top, the two-column grid with a header per style, and the download-all
// button at the bottom, on the dark background of the tab screen.
[[maybe_unused]] const bool packPreviewStoryboardRegistered = [] {
    registerScene<PackPreviewViewController>(
        "PackPreview", [](PackPreviewViewController& self, platform::InterfaceBuilder& builder) {
            const auto screen = UIScreen::main();
            const auto bounds = screen.bounds();
            const auto width = bounds.size.width;
            const auto top = screen.profile().safeAreaInsets.top;
            const auto bottom = screen.profile().safeAreaInsets.bottom;

            auto view = makeDarkRoot(builder);
            // The helper is not given the root, so its button and label are attached with the
            // other views in the loop at the end.
            const auto topLine = layOutBackAndTitle(builder);
            self.backButton = topLine.backButton;
            self.titleLabel = topLine.titleLabel;

            const CGFloat buttonHeight = 56;
            // On a screen 390 by 844 with insets of 47 and 34, the bar starts at 844 - 34 - 16 -
            // 56 = 738. The grid then runs from 107 to 726, which keeps 12 points free above the
            // bar.
            const auto buttonTop = bounds.size.height - bottom - 16 - buttonHeight;
            auto grid = std::make_shared<UICollectionViewFlowLayout>();
            // No item size is set here. At a width of 390, the side insets and the gap leave 390 -
            // 40 - 20 = 330, so two columns fit if a cell is at most 165 wide.
            grid->minimumInteritemSpacing = 20;
            grid->minimumLineSpacing = 20;
            grid->sectionInset = UIEdgeInsets{0, 20, 12, 20};
            grid->headerReferenceSize = CGSize{width, 48};
            self.collectionView = builder.makeOutlet<UICollectionView>(
                "collectionView", CGRect(0, top + 60, width, buttonTop - 12 - (top + 60)), nullptr);
            self.collectionView->setCollectionViewLayout(grid);
            self.collectionView->setBackgroundColor(UIColor::clear());
            // Headers are dequeued by kind and identifier, so the registration uses the identifier
            // the controller itself declares.
            self.collectionView->registerSupplementaryNib(UINib::named("PackPreviewReusableView"),
                                                          UICollectionElementKindSectionHeader,
                                                          std::string(PackPreviewViewController::headerIdentifier));
            self.collectionView->setDataSource(self.sharedAs<PackPreviewViewController>());
            self.collectionView->setDelegate(self.sharedAs<PackPreviewViewController>());

            self.downloadAllView = builder.makeOutlet<UIView>("downloadAllView",
                                                              CGRect(20, buttonTop, width - 40, buttonHeight));
            self.downloadAllView->setBackgroundColor(colorWithHex("FFE100"));
            // The labels use the bar's own coordinates. At a width of 390 the bar is 350 and each
            // half 155, so the title covers 20 to 175 and the size text 175 to 330, with 20 left
            // at both ends.
            const auto half = (width - 80) / 2;
            self.downloadAllTitleLabel =
                builder.makeOutlet<UILabel>("downloadAllTitleLabel", CGRect(20, 0, half, buttonHeight));
            self.downloadAllTitleLabel->setTextColor(colorWithHex("0D0D0D"));
            self.downloadAllMbLabel =
                builder.makeOutlet<UILabel>("downloadAllMbLabel", CGRect(20 + half, 0, half, buttonHeight));
            self.downloadAllMbLabel->setTextColor(colorWithHex("0D0D0D"));
            self.downloadAllMbLabel->setTextAlignment(NSTextAlignment::right);
            self.downloadAllView->addSubview(self.downloadAllTitleLabel);
            self.downloadAllView->addSubview(self.downloadAllMbLabel);

            for (const auto& subview : std::vector<std::shared_ptr<UIView>>{
                     self.backButton, self.titleLabel, self.collectionView, self.downloadAllView}) {
                view->addSubview(subview);
            }
            return view;
        });
    return true;
}();
}  // namespace
