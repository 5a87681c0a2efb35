/*
 * Runs the tab screen: prepare catches the embedded tab bar controller, viewDidLoad lays out the
 * screen, styles the tiles and hands the flows over, and a tap on a tile then switches the flow
 * and restyles the row. The embed segue has to come before viewDidLoad, the one place where the
 * flows are passed on. Tiles, titles and icons are matched by index alone, so their three lists
 * must keep the same order. Hiding the row and changing the interface style are requests that come
 * in through MasterViewControllerDelegate.
 */
#include "Common/TabBarPresenter/MasterViewController.h"

#include "Common/Views/Extensions/UIColorHex.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Resources/R.h"
#include "UIKit/UINavigationController.h"

namespace {
// How each tab's tile shows its icon, in tab order.
struct TileIcons {
    std::shared_ptr<UIImage> (*selected)();
    std::shared_ptr<UIImage> (*notSelected)();
};
// The entries are functions, so an image is fetched only when selectTab needs it. The size of this
// table is also the bound selectTab checks its index against.
constexpr std::array<TileIcons, 4> tileIcons = {{
    {R::image::avatarsSelected, R::image::avatarsNotSelected},
    {R::image::searchSelected, R::image::searchNotSelected},
    {R::image::wallpapersSelected, R::image::wallpapersNotSelected},
    {R::image::enhanceSelected, R::image::enhanceNotSelected},
}};

std::array<std::string, 4> tileTitles() {
    return {R::string("tab.bar.avatars.title"), R::string("tab.bar.search.ai.title"),
            R::string("tab.bar.wallpapers.title"), R::string("tab.bar.enhance.title")};
}
}  // namespace

// Gathers the outlets anew on each call, so it must run after they are connected. The position of
// a row here is the tab index used everywhere else.
std::array<MasterViewController::Tile, 4> MasterViewController::tiles() const {
    return {{
        {avatarsView, avatarsBackgroundImageView, avatarsImageView, avatarsTitleLabel},
        {searchView, searchBackgroundImageView, searchImageView, searchTitleLabel},
        {wallpapersView, wallpapersBackgroundImageView, wallpapersImageView, wallpapersTitleLabel},
        {enhanceView, enhanceBackgroundImageView, enhanceImageView, enhanceTitleLabel},
    }};
}

void MasterViewController::prepare(const UIStoryboardSegue& segue, const std::shared_ptr<NSObject>& sender) {
    UIViewController::prepare(segue, sender);
    // The cast tells the embed segue from others, which pass through without effect.
    if (auto tabs = std::dynamic_pointer_cast<CustomTabBarController>(segue.destination())) {
        // The delegate is weak: this screen owns the tab bar controller, and a strong pointer back
        // would keep both alive for good.
        tabs->masterDelegate = sharedAs<MasterViewController>();
        customTabBarController = std::move(tabs);
    }
}

void MasterViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    setUpViews();
    setUpActions();
}

void MasterViewController::setUpViews() {
    auto& root = *view();
    tabBarStackView->setTranslatesAutoresizingMaskIntoConstraints(false);
    // A negative constant lifts the row: with the safe area ending at 800, the row ends at 785.
    tabBarBottomConstraint =
        tabBarStackView->bottomAnchor().constraintEqualTo(root.safeAreaLayoutGuide()->bottomAnchor(), -15);
    NSLayoutConstraint::activate({tabBarStackView->leftAnchor().constraintEqualTo(root.leftAnchor(), 20),
                                  tabBarStackView->rightAnchor().constraintEqualTo(root.rightAnchor(), -20),
                                  tabBarBottomConstraint});

    containerView->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Pinned to the root's edge and not to the safe area, so the flows reach down behind the row.
    containerViewBottomConstraint = containerView->bottomAnchor().constraintEqualTo(root.bottomAnchor());
    NSLayoutConstraint::activate({containerView->topAnchor().constraintEqualTo(root.topAnchor()),
                                  containerView->leftAnchor().constraintEqualTo(root.leftAnchor()),
                                  containerView->rightAnchor().constraintEqualTo(root.rightAnchor()),
                                  containerViewBottomConstraint});

    const auto titles = tileTitles();
    const auto allTiles = tiles();
    for (std::size_t index = 0; index < allTiles.size(); ++index) {
        const auto& tile = allTiles[index];
        setCornerRadius(*tile.view, 10);
        tile.titleLabel->setText(titles[index]);
        tile.titleLabel->setFont(R::font::golosTextMedium(12));
        setCornerRadius(*tile.backgroundImageView, 10);
        tile.backgroundImageView->setClipsToBounds(true);
    }
    // Colour, offset and radius are set once with the opacity at 0, so selectTab has only the
    // opacity to change.
    for (const auto& tile : allTiles) {
        setShadowColor(*tile.view, colorWithHex("DC87F0").withAlphaComponent(0.5));
        setShadowOffset(*tile.view, CGSize{0, 0});
        setShadowRadius(*tile.view, 10);
        setShadowOpacity(*tile.view, 0);
    }
    // selectTab does not run during loading, so the shadow of the opening tab is raised here.
    setShadowOpacity(*avatarsView, 1);

    // The list is copied into the call, so viewControllers keeps its flows. Any tab bar items the
    // flows carry are cleared on the way.
    if (customTabBarController) customTabBarController->setViewControllers(viewControllers, false);
}

void MasterViewController::setUpActions() {
    const auto allTiles = tiles();
    for (std::size_t index = 0; index < allTiles.size(); ++index) {
        // The tile's view keeps this handler and the screen keeps the view, so the screen is
        // captured weakly to avoid a cycle.
        allTiles[index].view->addTapGesture(
            [self = weakAs<MasterViewController>(), tab = static_cast<int>(index)] {
                const auto controller = self.lock();
                if (!controller) return;
                if (controller->customTabBarController) controller->customTabBarController->setSelectedIndex(tab);
                controller->selectTab(tab);
            },
            1, 1);
    }
}

// Changes looks only; the flow itself is switched by the tap handler through setSelectedIndex.
// With index 2, the third tile gets the background image, its selected icon, white text and a
// shadow, while tiles 0, 1 and 3 lose theirs.
void MasterViewController::selectTab(int index) {
    if (index < 0 || index >= static_cast<int>(tileIcons.size())) return;
    const auto allTiles = tiles();
    for (std::size_t tab = 0; tab < allTiles.size(); ++tab) {
        const auto& tile = allTiles[tab];
        const bool chosen = static_cast<int>(tab) == index;
        tile.backgroundImageView->setImage(chosen ? R::image::tabBarSelected() : nullptr);
        tile.imageView->setImage(chosen ? tileIcons[tab].selected() : tileIcons[tab].notSelected());
        tile.titleLabel->setTextColor(chosen ? UIColor::white() : colorWithHex("8F8F8F"));
        setShadowOpacity(*tile.view, chosen ? 1 : 0);
    }
}

// The flag is stored before the animation starts, so the completion of an earlier hide sees the
// newest request. For a hide at 0 s and a show at 0.1 s, the hide's completion finds false and
// leaves the row visible.
void MasterViewController::setTabBarHidden(bool hidden) {
    tabBarHidden_ = hidden;
    // A hidden view would not be seen fading in, so a show unhides the row first, while a hide
    // waits for the completion.
    if (!hidden) tabBarStackView->setHidden(false);
    // The animation block runs within this call and can use the screen directly; the completion
    // comes later and holds it weakly.
    UIView::animate(
        0.25, 0, 1, 0.5, UIViewAnimationOptions::curveEaseOut(),
        [this, hidden] {
            tabBarStackView->setAlpha(hidden ? 0 : 1);
            tabBarStackView->setTransform(hidden ? CGAffineTransform::makeTranslation(0, 10)
                                                 : CGAffineTransform::identity());
        },
        [self = weakAs<MasterViewController>(), hidden](bool) {
            const auto controller = self.lock();
            // Finished or interrupted, a hide ends hidden, unless the bar was asked back meanwhile.
            if (controller && hidden && controller->tabBarHidden_) controller->tabBarStackView->setHidden(true);
        });
}

// Sets the style on the bottom controller of the navigation stack, from where it passes down to
// the controllers inside. Without a navigation controller, or with an empty stack, nothing
// changes.
void MasterViewController::setNavigationRootInterfaceStyle(UIUserInterfaceStyle style) {
    const auto navigation = navigationController();
    if (!navigation) return;
    const auto& stack = navigation->viewControllers();
    if (!stack.empty()) stack.front()->setOverrideUserInterfaceStyle(style);
}
