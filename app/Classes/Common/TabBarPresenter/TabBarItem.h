#pragma once

#include <memory>
#include <string>

#include "UIKit/UIImage.h"
#include "UIKit/UIViewController.h"

// One flow of the tab screen: its controller, and what a system tab bar would show for it.
struct TabBarItem {
    std::string title;
    std::shared_ptr<UIViewController> viewController;
    std::shared_ptr<UIImage> image;
    std::shared_ptr<UIImage> selectedImage;
};
