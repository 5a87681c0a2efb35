#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/UIViewController.h"

class UIAlertAction final : public NSObject {
    NS_RUNTIME_NAME("UIAlertAction")
    enum class Style { default_, cancel, destructive };
    using Handler = std::function<void(UIAlertAction&)>;

    UIAlertAction(std::optional<std::string> title, Style style, Handler handler = nullptr)
        : title_(std::move(title)), style_(style), handler_(std::move(handler)) {}
    static std::shared_ptr<UIAlertAction> make(std::optional<std::string> title, Style style, Handler handler = nullptr) {
        return std::make_shared<UIAlertAction>(std::move(title), style, std::move(handler));
    }

    const std::optional<std::string>& title() const { return title_; }
    Style style() const { return style_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    const Handler& handler() const { return handler_; }

private:
    std::optional<std::string> title_;
    Style style_;
    Handler handler_;
    bool enabled_ = true;
};

// An alert or action sheet. Its view shows the title, the message and one button per action, in the order the
// platform shows them: with exactly two actions the cancel action comes first, with more it comes last. Tapping an
// action dismisses the alert, then runs the action's handler.
class UIAlertController final : public UIViewController {
    NS_RUNTIME_NAME("UIAlertController")
    enum class Style { actionSheet, alert };

    UIAlertController(std::optional<std::string> title, std::optional<std::string> message, Style preferredStyle);
    static std::shared_ptr<UIAlertController> make(std::optional<std::string> title,
                                                   std::optional<std::string> message, Style preferredStyle) {
        return std::make_shared<UIAlertController>(std::move(title), std::move(message), preferredStyle);
    }

    const std::optional<std::string>& message() const { return message_; }
    Style preferredStyle() const { return preferredStyle_; }
    // A second cancel action stops the program, as on the platform.
    void addAction(const std::shared_ptr<UIAlertAction>& action);
    // In the order they were added.
    const std::vector<std::shared_ptr<UIAlertAction>>& actions() const { return actions_; }
    std::vector<std::shared_ptr<UIAlertAction>> actionsInDisplayOrder() const;

    // What a tap on the action's button does.
    void performAction(const std::shared_ptr<UIAlertAction>& action);

    void loadView() override;

private:
    std::optional<std::string> message_;
    Style preferredStyle_;
    std::vector<std::shared_ptr<UIAlertAction>> actions_;
};
