#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Common/TabBarPresenter/CustomTabBarController.h"
#include "Common/TabBarPresenter/MasterViewControllerDelegate.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIStackView.h"
#include "UIKit/UIStoryboard.h"

// The tab screen: the embedded tab bar controller holds the four flows, and a row of four tiles of its own (avatars,
// search, wallpapers, enhance) switches between them. Screens inside the flows reach it as their tab bar
// controller's masterDelegate.
class MasterViewController final : public UIViewController, public MasterViewControllerDelegate {
public:
    NS_RUNTIME_NAME("Orvelle.MasterViewController")

    std::shared_ptr<UIView> containerView;
    std::shared_ptr<UIStackView> tabBarStackView;
    std::shared_ptr<UIView> avatarsView;
    std::shared_ptr<UIImageView> avatarsBackgroundImageView;
    std::shared_ptr<UIImageView> avatarsImageView;
    std::shared_ptr<UILabel> avatarsTitleLabel;
    std::shared_ptr<UIView> searchView;
    std::shared_ptr<UIImageView> searchBackgroundImageView;
    std::shared_ptr<UIImageView> searchImageView;
    std::shared_ptr<UILabel> searchTitleLabel;
    std::shared_ptr<UIView> wallpapersView;
    std::shared_ptr<UIImageView> wallpapersBackgroundImageView;
    std::shared_ptr<UIImageView> wallpapersImageView;
    std::shared_ptr<UILabel> wallpapersTitleLabel;
    std::shared_ptr<UIView> enhanceView;
    std::shared_ptr<UIImageView> enhanceBackgroundImageView;
    std::shared_ptr<UIImageView> enhanceImageView;
    std::shared_ptr<UILabel> enhanceTitleLabel;

    // The four flows, set before the view loads.
    std::vector<std::shared_ptr<UIViewController>> viewControllers;
    // Captured from the embed segue.
    std::shared_ptr<CustomTabBarController> customTabBarController;
    std::shared_ptr<NSLayoutConstraint> containerViewBottomConstraint;
    std::shared_ptr<NSLayoutConstraint> tabBarBottomConstraint;

    void prepare(const UIStoryboardSegue& segue, const std::shared_ptr<NSObject>& sender) override;
    void viewDidLoad() override;

    // Gives the tile of tab `index` (0 to 3) the chosen look and every other tile the plain one; any other index
    // does nothing.
    void selectTab(int index);
    void setTabBarHidden(bool hidden) override;
    void setNavigationRootInterfaceStyle(UIUserInterfaceStyle style) override;

private:
    struct Tile {
        std::shared_ptr<UIView> view;
        std::shared_ptr<UIImageView> backgroundImageView;
        std::shared_ptr<UIImageView> imageView;
        std::shared_ptr<UILabel> titleLabel;
    };
    std::array<Tile, 4> tiles() const;

    void setUpViews();
    void setUpActions();

    // What the latest call asked for: a hide animation that ends after a show was asked for leaves the row shown.
    bool tabBarHidden_ = false;
};
