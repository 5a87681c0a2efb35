/*
 * Collects actions and shows them as a column of buttons in a box over a dimmed screen. The box is
 * laid out once, top to bottom, when the view loads, so it holds the title, message and actions
 * set by then. A tap leads to performAction, which dismisses the alert first and runs the action's
 * handler afterwards.
 */
#include "UIKit/UIAlertController.h"

#include <algorithm>

#include "Core/FatalError.h"
#include "UIKit/TextMeasure.h"
#include "UIKit/UIButton.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIScreen.h"

UIAlertController::UIAlertController(std::optional<std::string> title, std::optional<std::string> message,
                                     Style preferredStyle)
    : message_(std::move(message)), preferredStyle_(preferredStyle) {
    setTitle(std::move(title));
    // Alerts are shown over the screen, which stays in place below them.
    setModalPresentationStyle(UIModalPresentationStyle::custom);
}

void UIAlertController::addAction(const std::shared_ptr<UIAlertAction>& action) {
    if (!action) return;
    // Checked before the push so that at most one cancel action is ever stored;
    // actionsInDisplayOrder keeps a single one and would lose another.
    if (action->style() == UIAlertAction::Style::cancel &&
        std::any_of(actions_.begin(), actions_.end(),
                    [](const auto& a) { return a->style() == UIAlertAction::Style::cancel; })) {
        fatalError("UIAlertController can only have one action with a style of UIAlertActionStyleCancel");
    }
    actions_.push_back(action);
}

std::vector<std::shared_ptr<UIAlertAction>> UIAlertController::actionsInDisplayOrder() const {
    std::vector<std::shared_ptr<UIAlertAction>> ordered;
    std::shared_ptr<UIAlertAction> cancel;
    for (const auto& action : actions_) {
        if (action->style() == UIAlertAction::Style::cancel) {
            cancel = action;
        } else {
            ordered.push_back(action);
        }
    }
    if (cancel) {
        // The count includes the cancel action. An alert with OK and Cancel gives Cancel, OK; with
        // Delete, Cancel and Save it gives Delete, Save, Cancel. Other styles put cancel last
        // whatever the count.
        const bool sideBySide = preferredStyle_ == Style::alert && actions_.size() == 2;
        ordered.insert(sideBySide ? ordered.begin() : ordered.end(), cancel);
    }
    return ordered;
}

void UIAlertController::performAction(const std::shared_ptr<UIAlertAction>& action) {
    // A disabled action still gets a button; its taps end here and the alert stays up.
    if (!action || !action->isEnabled()) return;
    // Dismissing can drop the last other reference to this controller, so one is held until the
    // call returns.
    auto keepAlive = sharedAs<UIAlertController>();
    dismiss(true, [action] {
        if (action->handler()) action->handler()(*action);
    });
}

void UIAlertController::loadView() {
    const CGRect screen = UIScreen::main().bounds();
    auto background = UIView::make(screen);
    background->setBackgroundColor(UIColor::black().withAlphaComponent(0.2));
    const CGFloat width = 270;
    // Centred, with its top a third of the way down: a screen 390 wide puts it at x = 60. The
    // height is unknown until the content is placed, so it starts at 0.
    auto box = UIView::make({(screen.width() - width) / 2, screen.height() / 3, width, 0});
    box->setBackgroundColor(UIColor::white());
    box->layer()->setCornerRadius(14);
    background->addSubview(box);
    CGFloat y = 16;
    // Moves y down by the label's height plus a gap of 4. An absent text adds no label and no
    // space.
    const auto addLabel = [&](const std::optional<std::string>& text, const UIFont& font) {
        if (!text) return;
        // As tall as its lines in the box's width: a long message wraps.
        const CGFloat height = platform::TextMeasure::size(*text, font, width - 32).height;
        auto label = UILabel::make({16, y, width - 32, height});
        label->setText(text);
        label->setFont(font);
        label->setNumberOfLines(0);
        label->setTextAlignment(NSTextAlignment::center);
        box->addSubview(label);
        y += height + 4;
    };
    addLabel(title(), UIFont::systemFont(17, UIFont::Weight::semibold));
    addLabel(message_, UIFont::systemFont(13));
    y += 12;
    for (const auto& action : actionsInDisplayOrder()) {
        auto button = UIButton::make({0, y, width, 44});
        button->setTitle(action->title(), UIControl::State::normal);
        button->setTitleColor(button->tintColor(), UIControl::State::normal);
        // The buttons belong to the controller's own view, so a strong reference to the controller
        // here would keep it alive for good.
        button->onTap([weakSelf = weakAs<UIAlertController>(), weakAction = std::weak_ptr(action)] {
            const auto self = weakSelf.lock();
            const auto tapped = weakAction.lock();
            if (self && tapped) self->performAction(tapped);
        });
        box->addSubview(button);
        y += 44;
    }
    // By now y is the full content height. A title 21 high, no message and two actions give 16 +
    // 21 + 4 + 12 + 88 = 141.
    CGRect frame = box->frame();
    frame.size.height = y;
    box->setFrame(frame);
    setView(background);
}
