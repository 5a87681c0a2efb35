#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "UIKit/UIGeometry.h"

namespace platform {

// What a driver command looks for on the screen, written the same way in scripts and in C++:
//   NAME                 a view whose accessibility identifier or shown text is NAME, or the root view of the
//                        controller whose class is NAME (a screen); the topmost visible one
//   NAME[N]              the N-th visible match, from 0, in screen order (as the dump lists them); a view named
//                        "NAME[N]" itself (an outlet collection's) comes first
//   LIST@R, LIST@S.R     the cell of row (or item) R of section S (0 by default) of the table or collection view
//                        LIST; the cell must be on screen
//   SCOPE > NAME         NAME inside SCOPE; scopes nest, e.g. "ordersTable@2 > statusLabel" (cells share the
//                        identifiers of their outlets)
// A query converts implicitly from its text; the methods below build the same queries from values.
class ElementQuery {
public:
    struct Step {
        std::string name;
        std::optional<int> nth;
        std::optional<IndexPath> cell;
    };

    // Throws AutomationError when the text is not a query.
    ElementQuery(std::string_view text);  // NOLINT(google-explicit-constructor): queries are written as texts
    ElementQuery(const char* text) : ElementQuery(std::string_view(text)) {}
    ElementQuery(const std::string& text) : ElementQuery(std::string_view(text)) {}

    // The same query inside the cell of row `row` of section `section` of the table or collection view `list`.
    ElementQuery inRow(std::string_view list, int row, int section = 0) const;
    // The same query inside what `scope` finds.
    ElementQuery inside(const ElementQuery& scope) const;
    // The `index`-th visible match (from 0) of the query's last step.
    ElementQuery nth(int index) const;

    const std::vector<Step>& steps() const { return steps_; }
    // The query as it is written, e.g. "ordersTable@2 > statusLabel".
    std::string text() const;
    static std::string text(const Step& step);
    static constexpr std::string_view separator = " > ";

private:
    ElementQuery() = default;
    std::vector<Step> steps_;
};

}  // namespace platform
