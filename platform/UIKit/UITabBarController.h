#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/UIImage.h"
#include "UIKit/UIViewController.h"

class UITabBarItem final : public NSObject {
    NS_RUNTIME_NAME("UITabBarItem")
    UITabBarItem(std::optional<std::string> title, std::shared_ptr<UIImage> image, std::shared_ptr<UIImage> selectedImage)
        : title_(std::move(title)), image_(std::move(image)), selectedImage_(std::move(selectedImage)) {}

    const std::optional<std::string>& title() const { return title_; }
    const std::shared_ptr<UIImage>& image() const { return image_; }
    const std::shared_ptr<UIImage>& selectedImage() const { return selectedImage_; }

private:
    std::optional<std::string> title_;
    std::shared_ptr<UIImage> image_;
    std::shared_ptr<UIImage> selectedImage_;
};

class UITabBar final : public UIView {
    NS_RUNTIME_NAME("UITabBar")
    using UIView::UIView;
    const std::vector<std::shared_ptr<UITabBarItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<UITabBarItem>> items) { items_ = std::move(items); }
    std::shared_ptr<UITabBarItem> selectedItem() const { return selectedItem_; }
    void setSelectedItem(std::shared_ptr<UITabBarItem> item) { selectedItem_ = std::move(item); }

private:
    std::vector<std::shared_ptr<UITabBarItem>> items_;
    std::shared_ptr<UITabBarItem> selectedItem_;
};

// Shows one of its controllers at a time, chosen by the selected index, over a system tab bar at the bottom.
class UITabBarController : public UIViewController {
    NS_RUNTIME_NAME("UITabBarController")

    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return controllers_; }
    // Keeps the selected index when it is still valid, else selects the first controller.
    virtual void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers, bool animated = false);
    int selectedIndex() const { return selectedIndex_; }
    // Selecting the selected controller again changes nothing; an index out of range is ignored.
    void setSelectedIndex(int index);
    std::shared_ptr<UIViewController> selectedViewController() const;
    const std::shared_ptr<UITabBar>& tabBar();

    void loadView() override;

private:
    void show(const std::shared_ptr<UIViewController>& controller);

    std::vector<std::shared_ptr<UIViewController>> controllers_;
    int selectedIndex_ = 0;
    std::shared_ptr<UITabBar> tabBar_;
};
