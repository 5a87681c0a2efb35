/*
 * Turns what the window shows into text, JSON, an image file or a list of visible rows, for the
 * whole window or one element. Each public method settles the app before it looks up a view,
 * directly or through visibleRows, so that the output describes a state at rest.
 */
#include "Automation/AutomationDriver.h"
#include "Automation/ListCells.h"
#include "Automation/ScreenDump.h"
#include "Render/Screenshot.h"

namespace platform {

namespace {
std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }
}  // namespace

std::string AutomationDriver::dumpText(const std::optional<ElementQuery>& subtree) {
    settle();
    return detail::dumpText(subtree ? require(*subtree) : window());
}

std::string AutomationDriver::dumpJSON(const std::optional<ElementQuery>& subtree) {
    settle();
    // A view may show bytes that are not UTF-8 (typed, or read from a file name); the dump shows them as
    // replacement characters rather than failing.
    return detail::dumpJSON(subtree ? require(*subtree) : window())
        .dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AutomationDriver::screenshot(const std::filesystem::path& file, const std::optional<ElementQuery>& element) {
    settle();
    const std::shared_ptr<UIView> view = element ? require(*element) : window();
    // writeScreenshot reports a failure through its return value; it becomes an exception here so
    // that it stops a script like any other failure.
    if (const auto error = writeScreenshot(*view, file)) throw AutomationError{error->description()};
}

std::vector<VisibleRow> AutomationDriver::visibleRows(const ElementQuery& list) {
    settle();
    std::vector<VisibleRow> rows;
    for (const auto& [indexPath, cell] : detail::ListCells::of(requireList(list))->visible()) {
        // A list can count a cell as visible while the cell is concealed; such rows are left out.
        if (detail::isConcealed(*cell)) continue;
        rows.push_back({indexPath, detail::shownTexts(cell), detail::shownImages(cell)});
    }
    return rows;
}

std::string AutomationDriver::dumpRows(const ElementQuery& list) {
    // This call comes first because it settles the app; the heading built next then describes the
    // same state as the rows.
    const auto rows = visibleRows(list);
    std::string text = list.text() + ": " + detail::ListCells::of(require(list))->describeVisible() + "\n";
    for (const auto& row : rows) {
        text += detail::describe(row.indexPath);
        for (const auto& shown : row.texts) text += " " + inQuotes(shown);
        for (const auto& image : row.images) text += " image=" + image;
        text += "\n";
    }
    return text;
}

}  // namespace platform
