/*
 * Registers the Main scene during static initialization and builds its view tree from frames
 * measured off the screen. The controls are first made as outlets and stored in the controller,
 * then added to the dark root in one loop whose order decides what lies in front. The controller
 * is also the table's data source and delegate. Offsets count down from the top safe-area inset,
 * while the empty state is centred on the full height.
 */
#include "Assemblys/Modules/Main/View/MainViewController.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Resources/Storyboards/DarkScreenLayout.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "UIKit/UIScreen.h"

namespace {
// The order list: the title and the menu on top, the create button under them, then the rows; the empty state in
// the middle of the screen while there are no orders. The custom tab bar covers the foot of the screen, so the
// table's content ends above it.
[[maybe_unused]] const bool mainStoryboardRegistered = [] {
    registerScene<MainViewController>("Main", [](MainViewController& self, platform::InterfaceBuilder& builder) {
        const auto screen = UIScreen::main();
        const auto bounds = screen.bounds();
        const auto width = bounds.size.width;
        const auto height = bounds.size.height;
        const auto top = screen.profile().safeAreaInsets.top;
        // Used as the table's lower content inset, not to shorten the table's frame.
        constexpr CGFloat tabBarRoom = 110;

        auto view = makeDarkRoot(builder);

        // The title ends 64 from the right edge and the menu button starts at 60, so a long title
        // stops 4 short of it. The button is 44 wide, which leaves 16 beside it.
        self.titleLabel = builder.makeOutlet<UILabel>("titleLabel", CGRect(20, top + 8, width - 84, 44));
        self.titleLabel->setTextColor(UIColor::white());
        self.menuButton = builder.makeOutlet<UIButton>("menuButton", CGRect(width - 60, top + 8, 44, 44));
        self.menuButton->setTitle("☰", UIControl::State::normal);
        self.menuButton->setTitleColor(UIColor::white(), UIControl::State::normal);
        self.menuButton->titleLabel()->setFont(UIFont::systemFont(24));

        self.newAvatarsView = builder.makeOutlet<UIView>("newAvatarsView", CGRect(20, top + 64, width - 40, 56));
        self.newAvatarsView->setBackgroundColor(colorWithHex("FFE100"));
        // As large as the yellow view and placed in its coordinates, so the centred text is in the
        // middle of the bar.
        self.newAvatarsTitleLabel =
            builder.makeOutlet<UILabel>("newAvatarsTitleLabel", CGRect(0, 0, width - 40, 56));
        self.newAvatarsTitleLabel->setTextColor(colorWithHex("0D0D0D"));
        self.newAvatarsTitleLabel->setTextAlignment(NSTextAlignment::center);
        self.newAvatarsView->addSubview(self.newAvatarsTitleLabel);

        // The bar ends at top + 120, so the list starts 12 below it; a change in the bar's height
        // has to be carried over here.
        const auto listTop = top + 132;
        self.tableView = builder.makeOutlet<UITableView>("tableView", CGRect(0, listTop, width, height - listTop));
        // Lets the root's dark colour show through behind the rows.
        self.tableView->setBackgroundColor(UIColor::clear());
        // The table reaches the foot of the screen, so rows pass behind the tab bar while
        // scrolling, and this inset lets the last one be pulled up clear of it.
        self.tableView->setContentInset(UIEdgeInsets{0, 0, tabBarRoom, 0});
        self.tableView->setDataSource(self.sharedAs<MainViewController>());
        self.tableView->setDelegate(self.sharedAs<MainViewController>());

        // Half of what is left after the stack's own height goes above it. At a height of 844 it
        // starts at (844 - 90) / 2 = 377 and ends at 467, with 377 below.
        self.noAvatarsStackView =
            builder.makeOutlet<UIStackView>("noAvatarsStackView", CGRect(40, (height - 90) / 2, width - 80, 90));
        self.noAvatarsStackView->setAxis(UIStackView::Axis::vertical);
        self.noAvatarsStackView->setSpacing(8);
        // Arranged labels keep their own width and are centred in the stack instead of being
        // stretched across it.
        self.noAvatarsStackView->setAlignment(UIStackView::Alignment::center);
        self.noAvatarsTitleLabel = builder.makeOutlet<UILabel>("noAvatarsTitleLabel");
        self.noAvatarsTitleLabel->setTextColor(UIColor::white());
        self.noAvatarsTitleLabel->setTextAlignment(NSTextAlignment::center);
        self.noAvatarsSubLabel = builder.makeOutlet<UILabel>("noAvatarsSubLabel");
        self.noAvatarsSubLabel->setTextColor(colorWithHex("8F8F8F"));
        self.noAvatarsSubLabel->setTextAlignment(NSTextAlignment::center);
        self.noAvatarsSubLabel->setNumberOfLines(0);
        self.noAvatarsStackView->addArrangedSubview(self.noAvatarsTitleLabel);
        self.noAvatarsStackView->addArrangedSubview(self.noAvatarsSubLabel);

        // Listed from back to front: the empty state comes last, so the table doesn't cover it.
        // The vector's element type is written out because the outlets have different pointer
        // types.
        for (const auto& subview : std::vector<std::shared_ptr<UIView>>{
                 self.titleLabel, self.menuButton, self.newAvatarsView, self.tableView, self.noAvatarsStackView}) {
            view->addSubview(subview);
        }
        return view;
    });
    return true;
}();
}  // namespace
