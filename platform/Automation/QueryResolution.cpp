/*
 * Finds the view a query names by walking its steps from the window inwards. Each step collects
 * the matching views under the current scope, picks one, swaps it for a cell if the step asks for
 * one, and makes the result the scope of the next step. The first step that finds nothing ends the
 * walk with a message instead of an exception.
 */
#include "Automation/QueryResolution.h"

#include "Automation/ListCells.h"
#include "Automation/ScreenDump.h"

namespace platform::detail {

namespace {
// Identifier, text and screen name may each be absent, and an absent one equals no name.
bool matches(const UIView& view, const std::string& name) {
    return view.accessibilityIdentifier() == name || visibleText(view) == name || screenName(view) == name;
}

// The views under `root` (root excluded) that match, in screen order. A button stands for the views it is made of
// (its title label shows its title again).
void collect(const std::shared_ptr<UIView>& root, const std::string& name, std::vector<std::shared_ptr<UIView>>& found) {
    // A match goes in before its own subviews, which are searched too, so a nested match comes
    // after the view around it.
    for (const auto& subview : root->subviews()) {
        if (matches(*subview, name)) found.push_back(subview);
        if (!std::dynamic_pointer_cast<UIButton>(subview)) collect(subview, name, found);
    }
}

std::string inQuotes(const std::string& text) { return "'" + text + "'"; }
}  // namespace

std::string screenSummary(const std::shared_ptr<UIWindow>& window) {
    std::string text = "the screen shows: " + summary(window);
    for (const auto& prompt : SystemPrompts::pending()) text += "; a " + prompt.kind + " prompt waits";
    return text;
}

QueryResult resolve(const ElementQuery& query, const std::shared_ptr<UIWindow>& window) {
    std::shared_ptr<UIView> scope = window;
    std::string scopeText;  // the steps searched so far
    const auto& steps = query.steps();
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const auto& step = steps[index];
        const bool last = index + 1 == steps.size();
        // Captures by reference, so a message describes the scope as it is when the step fails;
        // the summary is built only then.
        const auto where = [&] {
            return scopeText.empty() ? "; " + screenSummary(window)
                                     : " inside " + inQuotes(scopeText) + ", which shows: " + summary(scope);
        };
        std::vector<std::shared_ptr<UIView>> found;
        auto nth = step.nth;
        if (nth) {
            // An outlet collection names its views "name[0]", "name[1]", ...: such a name is taken as it is.
            collect(scope, step.name + "[" + std::to_string(*nth) + "]", found);
            // The index has been used up as part of the name, so the choice below must not apply
            // it again.
            if (!found.empty()) nth.reset();
        }
        if (found.empty()) collect(scope, step.name, found);
        std::vector<std::shared_ptr<UIView>> visible;
        for (const auto& view : found) {
            if (!isConcealed(*view)) visible.push_back(view);
        }
        std::shared_ptr<UIView> chosen;
        if (nth) {
            // Only visible matches count: with two of them, index 2 fails, and hidden ones are not
            // tried.
            if (*nth >= static_cast<int>(visible.size())) {
                return {nullptr, "No match " + std::to_string(*nth) + " of " + inQuotes(step.name) + ": " +
                                     std::to_string(visible.size()) + " visible" + where()};
            }
            chosen = visible[static_cast<std::size_t>(*nth)];
        } else if (!visible.empty()) {
            // The last in screen order is the topmost, as later subviews are drawn over earlier
            // ones.
            chosen = visible.back();
        } else if (last && !step.cell && !found.empty()) {
            // Only a final step without a cell may settle for a concealed view; a scope or a list
            // has to be visible.
            chosen = found.front();
        } else {
            return {nullptr, "No view matches " + inQuotes(step.name) + where()};
        }
        if (step.cell) {
            const auto list = ListCells::of(chosen);
            if (!list) return {nullptr, inQuotes(step.name) + " (" + describe(*chosen) + ") is not a table or collection view"};
            chosen = list->cell(*step.cell);
            if (!chosen) {
                return {nullptr, "Row " + describe(*step.cell) + " of " + inQuotes(step.name) + " is not on screen (" +
                                     list->describeVisible() + ")"};
            }
        }
        scope = chosen;
        scopeText += (scopeText.empty() ? "" : std::string(ElementQuery::separator)) + ElementQuery::text(step);
    }
    return {scope, ""};
}

}  // namespace platform::detail
