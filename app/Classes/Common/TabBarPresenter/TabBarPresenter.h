#pragma once

#include <memory>
#include <vector>

#include "Common/DI/Presentable.h"
#include "Common/TabBarPresenter/TabBarItem.h"

// The flows of the tab screen, in tab order.
class TabBarPresenter final : public virtual Presentable {
public:
    explicit TabBarPresenter(std::vector<TabBarItem> tabItems) : items(std::move(tabItems)) {}

    // The items' controllers in order, each given a tab bar item of the item's title and images.
    std::vector<std::shared_ptr<UIViewController>> makeViewControllers() const;

    // A new tab screen over the items' controllers.
    std::shared_ptr<UIViewController> toPresent() const override;

    std::vector<TabBarItem> items;
};
