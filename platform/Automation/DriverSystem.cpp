/*
 * Enters text, answers alerts and system prompts, and drives the photo picker. Text goes either to
 * a view named by a query, which is tapped first to get the focus, or to the text view that
 * already has it. Alerts and the picker are found along the chain of presented controllers that
 * starts at the window's root. The public operations settle the app before looking for their
 * target and again after acting, so the next one meets a state at rest.
 */
#include "Automation/AutomationDriver.h"
#include "Automation/QueryResolution.h"
#include "Automation/ScreenDump.h"

namespace platform {

using platform::detail::describe;

namespace {
// The controller on top: the window's root, or what it (and what that) presents.
std::shared_ptr<UIViewController> topPresented(const std::shared_ptr<UIWindow>& window) {
    auto top = window->rootViewController();
    while (top && top->presentedViewController()) top = top->presentedViewController();
    return top;
}

void typeInto(UITextView& textView, const std::string& text) {
    // One character at a time, as keys are pressed: a UTF-8 sequence stays whole.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t length = 1;
        // UTF-8 continuation bytes have 10 as their top two bits. For "é" (C3 A9), A9 & C0 is 80,
        // so both bytes are inserted together; an ASCII letter has length 1.
        while (start + length < text.size() && (static_cast<unsigned char>(text[start + length]) & 0xC0) == 0x80) {
            ++length;
        }
        textView.insertText(text.substr(start, length));
        start += length;
    }
}
}  // namespace

void AutomationDriver::type(const ElementQuery& query, const std::string& text) {
    settle();
    const auto view = require(query);
    const auto textView = std::dynamic_pointer_cast<UITextView>(view);
    if (!textView) throw AutomationError{"'" + query.text() + "' (" + describe(*view) + ") is not a text view"};
    tap(query);
    // The tap is what should give the focus. This is checked before typing, because a text view
    // may not have become first responder.
    if (!textView->isFirstResponder()) throw AutomationError{"'" + query.text() + "' does not take text"};
    typeInto(*textView, text);
    settle();
}

std::shared_ptr<UITextView> AutomationDriver::focusedTextView() {
    settle();
    auto textView = std::dynamic_pointer_cast<UITextView>(UIResponder::currentFirstResponder());
    if (!textView) throw AutomationError{"No text view is being edited; " + detail::screenSummary(window())};
    return textView;
}

void AutomationDriver::typeFocused(const std::string& text) {
    // focusedTextView settles before it looks for the focus, so there is no separate call here.
    typeInto(*focusedTextView(), text);
    settle();
}

void AutomationDriver::backspace(int count) {
    const auto textView = focusedTextView();
    // A count of zero or less deletes nothing.
    for (int index = 0; index < count; ++index) textView->deleteBackward();
    settle();
}

void AutomationDriver::tapAlertAction(const std::string& title) {
    settle();
    std::shared_ptr<UIAlertController> alert;
    for (auto controller = window()->rootViewController(); controller; controller = controller->presentedViewController()) {
        // Keeps the last alert found, which is the one nearest the top of the presented
        // controllers.
        if (auto shown = std::dynamic_pointer_cast<UIAlertController>(controller)) alert = shown;
    }
    if (!alert) throw AutomationError{"No alert is shown; " + detail::screenSummary(window())};
    std::string offered;
    for (const auto& action : alert->actionsInDisplayOrder()) {
        // With equal titles the first action in display order is taken. An action without a title
        // cannot match and appears as an empty entry in the message.
        if (action->title() == title) {
            alert->performAction(action);
            settle();
            return;
        }
        offered += (offered.empty() ? "" : ", ") + action->title().value_or("");
    }
    throw AutomationError{"The alert '" + alert->title().value_or("") + "' has no action '" + title +
                          "' (it has: " + offered + ")"};
}

void AutomationDriver::answerPrompt(const std::string& kind, const std::string& choice) {
    settle();
    if (!SystemPrompts::answer(kind, choice)) {
        throw AutomationError{"No " + kind + " prompt with the choice '" + choice + "' is waiting; " +
                              detail::screenSummary(window())};
    }
    settle();
}

std::shared_ptr<PHPickerViewController> AutomationDriver::picker() {
    // Only the topmost controller counts: a picker that itself presents something is not found.
    auto shown = std::dynamic_pointer_cast<PHPickerViewController>(topPresented(window()));
    if (!shown) throw AutomationError{"No photo picker is shown; " + detail::screenSummary(window())};
    return shown;
}

void AutomationDriver::pick(const std::vector<std::string>& files) {
    settle();
    // A value returned by pick is the reason for a refusal; an empty result means that the files
    // were accepted.
    if (const auto refusal = picker()->pick(files)) throw AutomationError{"The photo picker refused: " + *refusal};
    settle();
}

void AutomationDriver::cancelPicker() {
    settle();
    picker()->cancel();
    settle();
}

}  // namespace platform
