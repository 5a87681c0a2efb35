#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/UILabel.h"
#include "UIKit/UIViewController.h"

// The share sheet. It records what it offers (platform::ShareRecord) as it appears, and offers one activity, "Save
// to Files", which writes its images (as PNG) and texts into the share folder (the setting "share-dir") and
// dismisses the sheet, and a "Close" button, which dismisses it and reports that no activity was completed.
class UIActivityViewController final : public UIViewController {
public:
    NS_RUNTIME_NAME("UIActivityViewController")
    using CompletionHandler = std::function<void(std::optional<std::string> activityType, bool completed)>;

    // The activity type of "Save to Files".
    static constexpr const char* saveToFilesActivityType = "com.apple.DocumentManagerUICore.SaveToFiles";

    UIActivityViewController(std::vector<std::any> activityItems, std::vector<std::any> applicationActivities = {})
        : items_(std::move(activityItems)), applicationActivities_(std::move(applicationActivities)) {}

    const std::vector<std::any>& activityItems() const { return items_; }
    const std::vector<std::any>& applicationActivities() const { return applicationActivities_; }
    void setCompletionWithItemsHandler(CompletionHandler handler) { completion_ = std::move(handler); }

    void loadView() override;
    void viewWillAppear(bool animated) override;

private:
    void saveToFiles();
    void finish(std::optional<std::string> activityType, bool completed);

    std::vector<std::any> items_;
    std::vector<std::any> applicationActivities_;
    CompletionHandler completion_;
    std::optional<std::size_t> recordEntry_;
    std::shared_ptr<UILabel> statusLabel_;
};
