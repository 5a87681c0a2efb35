#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/UIViewController.h"

// The share sheet. Nothing is shared anywhere: it shows how many items it offers and a "Close" button, which
// dismisses it and reports that no activity was completed.
class UIActivityViewController final : public UIViewController {
    NS_RUNTIME_NAME("UIActivityViewController")
    using CompletionHandler = std::function<void(std::optional<std::string> activityType, bool completed)>;

    UIActivityViewController(std::vector<std::any> activityItems, std::vector<std::any> applicationActivities = {})
        : items_(std::move(activityItems)), applicationActivities_(std::move(applicationActivities)) {}

    const std::vector<std::any>& activityItems() const { return items_; }
    const std::vector<std::any>& applicationActivities() const { return applicationActivities_; }
    void setCompletionWithItemsHandler(CompletionHandler handler) { completion_ = std::move(handler); }

    void loadView() override;

private:
    std::vector<std::any> items_;
    std::vector<std::any> applicationActivities_;
    CompletionHandler completion_;
};
