/*
 * Builds alerts and presents them on the controller that toPresent yields. Each show method makes
 * the alert, adds its buttons and hands it to present, which drops it when there is no controller,
 * so the caller's handler then never runs.
 */
#include "Common/Modules/AlertRoutable.h"

#include "Resources/R.h"
#include "UIKit/UIAlertController.h"
#include "UIKit/UIApplication.h"

namespace {
// The button text is the same in every language.
const std::string okTitle = "OK";

UIAlertAction::Handler running(AlertRoutable::Handler handler) {
    // Calling an empty std::function throws std::bad_function_call, so an empty handler becomes a
    // null action handler instead of being wrapped.
    if (!handler) return nullptr;
    return [handler = std::move(handler)](UIAlertAction&) { handler(); };
}

void present(const Presentable& presenter, const std::shared_ptr<UIAlertController>& alert) {
    if (const auto controller = presenter.toPresent()) controller->present(alert, true);
}
}  // namespace

void AlertRoutable::showAlert(const std::string& title, const std::string& message) {
    showAlertWithHandler(title, message, nullptr);
}

void AlertRoutable::showAlertWithHandler(const std::string& title, const std::string& message, Handler handler) {
    const auto alert = UIAlertController::make(title, message, UIAlertController::Style::alert);
    alert->addAction(UIAlertAction::make(okTitle, UIAlertAction::Style::cancel, running(std::move(handler))));
    present(*this, alert);
}

void AlertRoutable::showSettingsAlert(const std::string& title, const std::string& message, Handler handler) {
    const auto alert = UIAlertController::make(title, message, UIAlertController::Style::alert);
    // This button gets no handler: the caller's runs only from the settings button.
    alert->addAction(UIAlertAction::make(R::string("saving.image.not.now.button.title"), UIAlertAction::Style::cancel));
    alert->addAction(UIAlertAction::make(R::string("saving.image.settings.button.title"),
                                         UIAlertAction::Style::default_, running(std::move(handler))));
    present(*this, alert);
}

void openAppSettingsPage() {
    // When the settings string does not parse as a URL, nothing is opened.
    if (const auto url = URL::fromString(UIApplication::openSettingsURLString)) UIApplication::shared().openURL(*url);
}
