/*
 * Registers the Enhance scene during static initialization and builds its view tree from frames
 * computed off the screen size and safe area. The layout works from both ends: the title and grid
 * hang from the top inset, the create button is placed up from the bottom, and the grid gets the
 * height left between them. The controller receives the outlets and also acts as the grid's data
 * source and delegate. The empty-state texts lie in front of the grid, since they are added after
 * it.
 */
#include "Assemblys/Modules/Enhance/View/EnhanceViewController.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Resources/Storyboards/DarkScreenLayout.h"
#include "Resources/Storyboards/EnhanceLayout.h"
#include "UIKit/UICollectionViewLayout.h"
#include "UIKit/UIScreen.h"

namespace enhance_storyboard {
using namespace enhance_layout;

// Shared by the title, the grid's section inset and the create button, so that their left and
// right edges line up.
constexpr CGFloat margin = 20;
constexpr CGFloat buttonHeight = 56;
// The custom tab bar's room at the bottom of the tab screen, above the safe area.
constexpr CGFloat tabBarRoom = 84;

// The title at the top, the grid (or, when it is empty, the centred empty-state texts) in the middle and the create
// button above the tab bar.
[[maybe_unused]] const bool enhanceStoryboardRegistered = [] {
    registerScene<EnhanceViewController>(
        "Enhance", [](EnhanceViewController& self, platform::InterfaceBuilder& builder) {
            const auto screen = UIScreen::main();
            const CGRect bounds = screen.bounds();
            const auto safe = screen.profile().safeAreaInsets;
            const CGFloat width = bounds.width();
            auto view = makeDarkRoot(builder);

            self.titleLabel =
                builder.makeOutlet<UILabel>("titleLabel", CGRect{margin, safe.top + 8, width - 2 * margin, 32});
            self.titleLabel->setTextColor(UIColor::white());
            view->addSubview(self.titleLabel);

            // Counted up from the bottom edge. On a screen 844 high with insets of 47 and 34, the
            // button starts at 844 - 34 - 84 - 56 = 670 and the grid at 47 + 52 = 99, so the grid
            // is 670 - 8 - 99 = 563 high and ends 8 above the button.
            const CGFloat buttonTop = bounds.height() - safe.bottom - tabBarRoom - buttonHeight;
            const CGFloat gridTop = safe.top + 52;
            auto layout = std::make_shared<UICollectionViewFlowLayout>();
            layout->minimumInteritemSpacing = 10;
            layout->minimumLineSpacing = 16;
            // The side margins are inside the layout while the collection view itself spans the
            // full width, so scrolling works right up to the screen's edges.
            layout->sectionInset = {8, margin, 16, margin};
            self.collectionView = builder.makeOutlet<UICollectionView>(
                "collectionView", CGRect{0, gridTop, width, buttonTop - 8 - gridTop}, layout);
            self.collectionView->setCollectionViewLayout(layout);  // the layout learns its collection view
            self.collectionView->setBackgroundColor(UIColor::clear());
            self.collectionView->setDataSource(self.sharedAs<EnhanceViewController>());
            self.collectionView->setDelegate(self.sharedAs<EnhanceViewController>());
            view->addSubview(self.collectionView);

            // The stack is inset by 40 on each side. It starts 80 above the middle and is 72 high,
            // so it ends 8 above the middle.
            self.noEnhanceStackView = builder.makeOutlet<UIStackView>(
                "noEnhanceStackView", CGRect{margin + 20, bounds.height() / 2 - 80, width - 2 * (margin + 20), 72});
            self.noEnhanceStackView->setAxis(UIStackView::Axis::vertical);
            self.noEnhanceStackView->setSpacing(8);
            self.noEnhanceTitleLabel = builder.makeOutlet<UILabel>("noEnhanceTitleLabel");
            self.noEnhanceTitleLabel->setTextColor(UIColor::white());
            self.noEnhanceSubTitleLabel = builder.makeOutlet<UILabel>("noEnhanceSubTitleLabel");
            self.noEnhanceSubTitleLabel->setTextColor(secondaryTextColor());
            // Zero lifts the limit on lines, so a longer subtitle wraps instead of being cut off.
            self.noEnhanceSubTitleLabel->setNumberOfLines(0);
            // The order of this list is the order on screen: the title is arranged first and so
            // stands above the subtitle.
            for (const auto& label : {self.noEnhanceTitleLabel, self.noEnhanceSubTitleLabel}) {
                label->setTextAlignment(NSTextAlignment::center);
                self.noEnhanceStackView->addArrangedSubview(label);
            }
            view->addSubview(self.noEnhanceStackView);

            self.createEnhanceView = builder.makeOutlet<UIView>(
                "createEnhanceView", CGRect{margin, buttonTop, width - 2 * margin, buttonHeight});
            self.createEnhanceView->setBackgroundColor(accentColor());
            view->addSubview(self.createEnhanceView);
            // Placed in the button view's own coordinates and as large as it, so the centred text
            // sits in the middle of the button.
            self.createEnhanceTitleLabel = builder.makeOutlet<UILabel>(
                "createEnhanceTitleLabel", CGRect{0, 0, width - 2 * margin, buttonHeight});
            self.createEnhanceTitleLabel->setTextAlignment(NSTextAlignment::center);
            self.createEnhanceTitleLabel->setTextColor(screenColor());
            self.createEnhanceView->addSubview(self.createEnhanceTitleLabel);
            return view;
        });
    return true;
}();
}  // namespace enhance_storyboard
