#pragma once

#include <functional>
#include <string>

#include "Common/DI/Presentable.h"

// The alerts every module router can show, on the controller its toPresent yields; nothing is shown when it yields
// none (the flow's coordinator is gone). A module's router protocol refines this one virtually.
class AlertRoutable : public virtual Presentable {
public:
    using Handler = std::function<void()>;

    // One "OK" button.
    void showAlert(const std::string& title, const std::string& message);
    // One "OK" button that runs the handler, if any.
    void showAlertWithHandler(const std::string& title, const std::string& message, Handler handler);
    // A not-now button, then a settings button that runs the handler, if any.
    void showSettingsAlert(const std::string& title, const std::string& message, Handler handler);
};

// Opens the app's own page in the system Settings: the handler that goes with showSettingsAlert.
void openAppSettingsPage();
