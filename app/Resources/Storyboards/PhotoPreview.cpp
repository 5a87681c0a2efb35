/*
 * Registers the builder of the photo pager, whose views are stacked by frame from the top of the
 * safe area down, while the download bar is measured from the bottom. The image is a square as
 * wide as the screen allows, so the page text and the thumbnails below it move with the screen's
 * width. The controller gets the views as outlets and acts as data source and delegate of the
 * strip.
 */
#include "Assemblys/Modules/PhotoPreview/View/PhotoPreviewViewController.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Resources/Storyboards/DarkScreenLayout.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "UIKit/UICollectionViewLayout.h"
#include "UIKit/UIScreen.h"

namespace {
// The pager: back button and title on top, the image large, the page text, the strip of thumbnails, and the
// download button at the bottom, on the dark background of the tab screen.
[[maybe_unused]] const bool photoPreviewStoryboardRegistered = [] {
    registerScene<PhotoPreviewViewController>(
        "PhotoPreview", [](PhotoPreviewViewController& self, platform::InterfaceBuilder& builder) {
            const auto screen = UIScreen::main();
            const auto bounds = screen.bounds();
            const auto width = bounds.size.width;
            const auto top = screen.profile().safeAreaInsets.top;
            const auto bottom = screen.profile().safeAreaInsets.bottom;

            auto view = makeDarkRoot(builder);
            const auto topLine = layOutBackAndTitle(builder);
            self.backButton = topLine.backButton;
            self.titleLabel = topLine.titleLabel;

            // The square's side follows the width alone, so the stack down to the strip ends at
            // top + width + 134. With a width of 390 and a top inset of 47 that is 571, well above
            // a download bar that starts at 738 on a screen 844 high with a bottom inset of 34. A
            // change to these heights has to keep that end above the bar on short, wide screens
            // too.
            const CGFloat imageSide = width - 40;
            self.mainImageView =
                builder.makeOutlet<UIImageView>("mainImageView", CGRect(20, top + 64, imageSide, imageSide));
            // Aspect fill covers the whole square and lets a picture of another shape run past its
            // edges, so clipping is needed to cut it off there. The grey background shows until an
            // image is set.
            self.mainImageView->setContentMode(UIViewContentMode::scaleAspectFill);
            self.mainImageView->setClipsToBounds(true);
            setCornerRadius(*self.mainImageView, 20);
            self.mainImageView->setBackgroundColor(colorWithHex("1E1E1E"));

            const auto pageTop = top + 64 + imageSide + 12;
            self.currentIndexLabel =
                builder.makeOutlet<UILabel>("currentIndexLabel", CGRect(20, pageTop, width - 40, 22));
            self.currentIndexLabel->setTextColor(colorWithHex("8F8F8F"));
            self.currentIndexLabel->setTextAlignment(NSTextAlignment::center);

            auto strip = std::make_shared<UICollectionViewFlowLayout>();
            strip->scrollDirection = UICollectionViewScrollDirection::horizontal;
            // In a layout that scrolls sideways, line spacing is the gap between columns, so this
            // is what separates the thumbnails. The strip is 64 high and has no insets above or
            // below, which limits a thumbnail to that height.
            strip->minimumLineSpacing = 8;
            strip->sectionInset = UIEdgeInsets{0, 20, 0, 20};
            self.collectionView =
                builder.makeOutlet<UICollectionView>("collectionView", CGRect(0, pageTop + 34, width, 64), nullptr);
            self.collectionView->setCollectionViewLayout(strip);
            self.collectionView->setBackgroundColor(UIColor::clear());
            self.collectionView->setShowsHorizontalScrollIndicator(false);
            self.collectionView->setDataSource(self.sharedAs<PhotoPreviewViewController>());
            self.collectionView->setDelegate(self.sharedAs<PhotoPreviewViewController>());

            self.downloadView = builder.makeOutlet<UIView>(
                "downloadView", CGRect(20, bounds.size.height - bottom - 16 - 56, width - 40, 56));
            self.downloadView->setBackgroundColor(colorWithHex("FFE100"));
            // Both labels are placed inside the bar and not on the screen. Each takes half of what
            // its two margins of 20 leave: 155 points when the screen is 390 wide.
            self.downloadTitleLabel =
                builder.makeOutlet<UILabel>("downloadTitleLabel", CGRect(20, 0, (width - 80) / 2, 56));
            self.downloadTitleLabel->setTextColor(colorWithHex("0D0D0D"));
            self.downloadMbLabel = builder.makeOutlet<UILabel>(
                "downloadMbLabel", CGRect(20 + (width - 80) / 2, 0, (width - 80) / 2, 56));
            self.downloadMbLabel->setTextColor(colorWithHex("0D0D0D"));
            self.downloadMbLabel->setTextAlignment(NSTextAlignment::right);
            self.downloadView->addSubview(self.downloadTitleLabel);
            self.downloadView->addSubview(self.downloadMbLabel);

            // The explicit element type lets views of different classes share one list as UIView
            // pointers.
            for (const auto& subview : std::vector<std::shared_ptr<UIView>>{
                     self.backButton, self.titleLabel, self.mainImageView, self.currentIndexLabel,
                     self.collectionView, self.downloadView}) {
                view->addSubview(subview);
            }
            return view;
        });
    return true;
}();
}  // namespace
