/*
 * Registers the builder of the search screen and lays out its views by frame, at fixed distances
 * below the top safe area, with the grid taking everything down to the screen's edge. The
 * controller is the delegate of the prompt as well as the data source and delegate of the grid, so
 * typing and results both reach the same object. Each view is stored in its outlet first and added
 * to the root at the end, in drawing order.
 */
#include "Assemblys/Modules/SearchAI/View/SearchAIViewController.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Resources/Storyboards/DarkScreenLayout.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "UIKit/UICollectionViewLayout.h"
#include "Resources/R.h"
#include "UIKit/UIScreen.h"

namespace {
// Dark: the title, the prompt box with the Search button beside its bottom, the example line under them, and the
// grid of results filling the rest (it scrolls clear of the tab bar).
[[maybe_unused]] const bool searchAIStoryboardRegistered = [] {
    registerScene<SearchAIViewController>(
        "SearchAI", [](SearchAIViewController& self, platform::InterfaceBuilder& builder) {
            const auto screen = UIScreen::main();
            const auto bounds = screen.bounds();
            const CGFloat width = bounds.size.width;
            const CGFloat top = screen.profile().safeAreaInsets.top;
            auto view = makeDarkRoot(builder);

            self.titleLabel = builder.makeOutlet<UILabel>("titleLabel", CGRect(20, top + 12, width - 40, 28));
            self.titleLabel->setTextColor(UIColor::white());

            self.promptTextView = builder.makeOutlet<UITextView>("promptTextView",
                                                                 CGRect(20, top + 56, width - 40, 96));
            self.promptTextView->setBackgroundColor(colorWithHex("1E1E1E"));
            self.promptTextView->setFont(R::font::golosTextRegular(16));
            self.promptTextView->setDelegate(self.sharedAs<SearchAIViewController>());
            self.promptTextView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth());

            // The bar starts 12 points under the prompt box, which ends at top + 152, and ends at
            // top + 214, so 16 points remain before the example text.
            const auto searchBar =
                makeYellowBar(builder, "searchView", "searchViewLabel", CGRect(20, top + 164, width - 40, 50));
            self.searchView = searchBar.view;
            self.searchViewLabel = searchBar.label;

            self.exampleTextSearchLabel =
                builder.makeOutlet<UILabel>("exampleTextSearchLabel", CGRect(20, top + 230, width - 40, 40));
            self.exampleTextSearchLabel->setTextColor(colorWithHex("8F8F8F"));
            // Zero lifts the limit on lines, so a long example wraps within the 40 points of the
            // frame.
            self.exampleTextSearchLabel->setNumberOfLines(0);
            self.exampleTextSearchLabel->setTextAlignment(NSTextAlignment::center);

            auto layout = std::make_shared<UICollectionViewFlowLayout>();
            layout->minimumLineSpacing = 20;
            layout->minimumInteritemSpacing = 20;
            layout->sectionInset = {0, 20, 0, 20};
            // The grid begins at the same height as the example text and is added after it, so it
            // lies over the label. Its clear background lets the text show where no cell is drawn.
            const CGFloat gridTop = top + 230;
            self.collectionView = builder.makeOutlet<UICollectionView>(
                "collectionView", CGRect(0, gridTop, width, bounds.size.height - gridTop), layout);
            self.collectionView->setCollectionViewLayout(layout);
            self.collectionView->setBackgroundColor(UIColor::clear());
            // The third value is the bottom inset. The tab row covers the last 60 + 15 = 75 points
            // of the screen, so with 110 the last results can be scrolled to 35 points above it.
            self.collectionView->setContentInset({0, 0, 110, 0});
            // If the root is resized, the grid grows with it in both directions and its lower edge
            // keeps its distance from the root's.
            self.collectionView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() |
                                                     UIViewAutoresizing::flexibleHeight());
            self.collectionView->setDataSource(self.sharedAs<SearchAIViewController>());
            self.collectionView->setDelegate(self.sharedAs<SearchAIViewController>());

            view->addSubview(self.titleLabel);
            view->addSubview(self.promptTextView);
            view->addSubview(self.searchView);
            view->addSubview(self.exampleTextSearchLabel);
            view->addSubview(self.collectionView);
            return view;
        });
    return true;
}();
}  // namespace
