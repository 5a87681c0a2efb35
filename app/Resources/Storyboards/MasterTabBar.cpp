/*
 * Registers the builder of the tab screen during static initialisation and, when the scene is
 * built, fills the outlets of the controller it is given. The builder makes the dark root, embeds
 * the tab controller in a full-screen container and then lays the row of tiles above it. Each tile
 * comes from one helper, which writes its four views straight into the controller's fields through
 * references and returns the outer view for the stack. Screen sizes are read inside the builder,
 * so they belong to the moment the scene is built and not to registration.
 */
#include "Common/Modules/StoryboardInstantiation.h"
#include "Resources/Storyboards/DarkScreenLayout.h"
#include "Common/TabBarPresenter/MasterViewController.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "Resources/R.h"
#include "UIKit/UIScreen.h"

namespace master_tab_bar_storyboard {
// The tab screen: the flows fill the screen, and a row of four dark tiles floats over their bottom. Each tile holds
// its chosen-tab background, its icon and its title; the avatars tab starts chosen.
constexpr CGFloat rowHeight = 60;
constexpr CGFloat iconSize = 24;

// References to the controller's own outlet fields, so an assignment in makeTile is visible in the
// controller at once. The fields must outlive the call, which they do here because they are
// members of self.
struct TileOutlets {
    std::shared_ptr<UIView>& view;
    std::shared_ptr<UIImageView>& backgroundImageView;
    std::shared_ptr<UIImageView>& imageView;
    std::shared_ptr<UILabel>& titleLabel;
};

// Outlet names are made from the prefix: "search" gives "searchView", "searchBackgroundImageView",
// "searchImageView" and "searchTitleLabel". The chosen flag sets the background and the title
// colour but not the icon, so the caller has to pass an icon that matches it.
std::shared_ptr<UIView> makeTile(platform::InterfaceBuilder& builder, std::string_view name, TileOutlets outlets,
                                 bool chosen, std::shared_ptr<UIImage> icon) {
    const std::string prefix(name);
    const CGRect bounds(0, 0, 80, rowHeight);
    outlets.view = builder.makeOutlet<UIView>(prefix + "View", bounds);
    outlets.view->setBackgroundColor(colorWithHex("1E1E1E"));

    outlets.backgroundImageView = builder.makeOutlet<UIImageView>(prefix + "BackgroundImageView", bounds);
    // The background keeps its autoresizing mask, unlike the icon and the title, and so follows
    // the tile when the stack gives it another width than the initial 80.
    outlets.backgroundImageView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() |
                                                     UIViewAutoresizing::flexibleHeight());
    outlets.backgroundImageView->setContentMode(UIViewContentMode::scaleToFill);
    if (chosen) outlets.backgroundImageView->setImage(R::image::tabBarSelected());

    outlets.imageView = builder.makeOutlet<UIImageView>(prefix + "ImageView", CGRect(0, 0, iconSize, iconSize));
    outlets.imageView->setImage(std::move(icon));
    outlets.imageView->setTranslatesAutoresizingMaskIntoConstraints(false);

    outlets.titleLabel = builder.makeOutlet<UILabel>(prefix + "TitleLabel", CGRect(0, 0, 80, 16));
    outlets.titleLabel->setTextAlignment(NSTextAlignment::center);
    outlets.titleLabel->setTextColor(chosen ? UIColor::white() : colorWithHex("8F8F8F"));
    outlets.titleLabel->setTranslatesAutoresizingMaskIntoConstraints(false);

    // The background goes in first so that it is drawn behind the icon and the title. All three
    // must be in the tile before the constraints are activated, because a constraint needs its
    // views to share an ancestor.
    auto& tile = *outlets.view;
    tile.addSubview(outlets.backgroundImageView);
    tile.addSubview(outlets.imageView);
    tile.addSubview(outlets.titleLabel);
    // The icon starts 10 below the tile's top and the title 38 below it, which leaves 4 points
    // under an icon 24 high. Neither gets a height here, so both heights come from their content.
    NSLayoutConstraint::activate({outlets.imageView->centerXAnchor().constraintEqualTo(tile.centerXAnchor()),
                                  outlets.imageView->topAnchor().constraintEqualTo(tile.topAnchor(), 10),
                                  outlets.titleLabel->leftAnchor().constraintEqualTo(tile.leftAnchor(), 2),
                                  outlets.titleLabel->rightAnchor().constraintEqualTo(tile.rightAnchor(), -2),
                                  outlets.titleLabel->topAnchor().constraintEqualTo(tile.topAnchor(), 38)});
    return outlets.view;
}

[[maybe_unused]] const bool masterTabBarStoryboardRegistered = [] {
    registerScene<MasterViewController>(
        "MasterTabBar", [](MasterViewController& self, platform::InterfaceBuilder& builder) {
            const auto bounds = UIScreen::main().bounds();
            auto view = makeDarkRoot(builder);

            // The container has to exist before the tab controller is embedded in it, and it is
            // added before the row so that the tiles stay on top of the flows.
            self.containerView = builder.makeOutlet<UIView>("containerView", bounds);
            view->addSubview(self.containerView);
            builder.embed(self.containerView, "embedTabBar", builder.make<CustomTabBarController>());

            self.tabBarStackView = builder.makeOutlet<UIStackView>(
                "tabBarStackView", CGRect(20, bounds.height() - rowHeight - 15, bounds.width() - 40, rowHeight));
            // The stack shares its width equally after three gaps of 10. On a screen 390 wide the
            // row is 350, so each tile gets (350 - 30) / 4 = 80; on one 430 wide it gets 90.
            self.tabBarStackView->setAxis(UIStackView::Axis::horizontal);
            self.tabBarStackView->setDistribution(UIStackView::Distribution::fillEqually);
            self.tabBarStackView->setSpacing(10);
            self.tabBarStackView->addArrangedSubview(
                makeTile(builder, "avatars",
                         {self.avatarsView, self.avatarsBackgroundImageView, self.avatarsImageView,
                          self.avatarsTitleLabel},
                         true, R::image::avatarsSelected()));
            self.tabBarStackView->addArrangedSubview(
                makeTile(builder, "search",
                         {self.searchView, self.searchBackgroundImageView, self.searchImageView, self.searchTitleLabel},
                         false, R::image::searchNotSelected()));
            self.tabBarStackView->addArrangedSubview(
                makeTile(builder, "wallpapers",
                         {self.wallpapersView, self.wallpapersBackgroundImageView, self.wallpapersImageView,
                          self.wallpapersTitleLabel},
                         false, R::image::wallpapersNotSelected()));
            self.tabBarStackView->addArrangedSubview(
                makeTile(builder, "enhance",
                         {self.enhanceView, self.enhanceBackgroundImageView, self.enhanceImageView,
                          self.enhanceTitleLabel},
                         false, R::image::enhanceNotSelected()));
            view->addSubview(self.tabBarStackView);
            return view;
        });
    return true;
}();
}  // namespace master_tab_bar_storyboard
