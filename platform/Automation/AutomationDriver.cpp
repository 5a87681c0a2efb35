/*
 * Finds elements in the key window and turns a search without a usable result into an
 * AutomationError. The checks build on each other: find may return a hidden view or null, require
 * insists on one that is not concealed, and requireList and text ask for a list or a shown text on
 * top of that.
 */
#include "Automation/AutomationDriver.h"

#include "Automation/ListCells.h"
#include "Automation/QueryResolution.h"
#include "Automation/ScreenDump.h"
#include "Dispatch/MainRunLoop.h"

namespace platform {

using platform::detail::describe;

// The first drain runs work that may change views, and the layout then places them. Layout can
// queue work of its own, which the second drain runs.
void AutomationDriver::settle() {
    MainRunLoop::drain();
    for (const auto& window : UIWindow::allWindows()) window->layoutIfNeeded();
    MainRunLoop::drain();
}

std::shared_ptr<UIWindow> AutomationDriver::window() {
    auto window = UIWindow::keyWindow();
    if (!window) throw AutomationError{"No window is shown"};
    return window;
}

std::shared_ptr<UIView> AutomationDriver::find(const ElementQuery& query) {
    // Asks for the key window directly because window() throws without one, while a search here is
    // allowed to find nothing.
    const auto window = UIWindow::keyWindow();
    return window ? detail::resolve(query, window).view : nullptr;
}

std::shared_ptr<UIView> AutomationDriver::require(const ElementQuery& query) {
    auto [view, failure] = detail::resolve(query, window());
    if (!view) throw AutomationError{failure};
    // The resolution may return a hidden match, so visibility needs its own check.
    if (detail::isConcealed(*view)) {
        throw AutomationError{"'" + query.text() + "' (" + describe(*view) + ") is hidden; " +
                              detail::screenSummary(window())};
    }
    return view;
}

std::shared_ptr<UIView> AutomationDriver::requireList(const ElementQuery& query) {
    auto view = require(query);
    if (!detail::ListCells::of(view)) {
        throw AutomationError{"'" + query.text() + "' (" + describe(*view) + ") is not a table or collection view"};
    }
    return view;
}

std::string AutomationDriver::text(const ElementQuery& query) {
    // require does not settle by itself; without this the text could be from before pending
    // updates.
    settle();
    const auto view = require(query);
    const auto text = detail::visibleText(*view);
    if (!text) throw AutomationError{"'" + query.text() + "' (" + describe(*view) + ") shows no text"};
    return *text;
}

}  // namespace platform
