/*
 * Turns the text of a screen query into a list of steps, and back into text. The constructor cuts
 * the text at each separator and hands every piece to parseStep, which takes the suffixes off from
 * the end and throws when no name is left. The methods that build on a query work on copies, so
 * the query they are called on stays as it was.
 */
#include "Automation/ElementQuery.h"

#include <charconv>

#include "Automation/AutomationDriver.h"

namespace platform {

namespace {
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Takes the whole text as a number from 0, or gives none. from_chars stops at the first character
// it can't use, so the end check turns down "2x"; it does read a minus sign, hence the test for a
// negative value.
std::optional<int> index(std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// "NAME", "NAME[N]", "LIST@R", "LIST@S.R" or "LIST[N]@R"; a suffix that is not a number stays part of the name.
ElementQuery::Step parseStep(std::string_view text) {
    ElementQuery::Step step;
    // The cell suffix stands last, so it comes off first: "orders[1]@2.3" gives section 2, row 3
    // and leaves "orders[1]" for the index below. In "orders@2[1]" the text after '@' is not a
    // number, so "@2" stays in the name.
    if (const auto at = text.rfind('@'); at != std::string_view::npos) {
        const auto position = text.substr(at + 1);
        const auto dot = position.find('.');
        const auto section = dot == std::string_view::npos ? std::optional<int>(0) : index(position.substr(0, dot));
        const auto row = index(dot == std::string_view::npos ? position : position.substr(dot + 1));
        if (section && row) {
            step.cell = IndexPath::forRow(*row, *section);
            text = text.substr(0, at);
        }
    }
    if (const auto open = text.rfind('['); open != std::string_view::npos && text.ends_with(']')) {
        if (const auto n = index(text.substr(open + 1, text.size() - open - 2))) {
            step.nth = n;
            text = text.substr(0, open);
        }
    }
    step.name = std::string(trimmed(text));
    if (step.name.empty()) throw AutomationError{"A query names nothing to look for"};
    return step;
}
}  // namespace

ElementQuery::ElementQuery(std::string_view text) {
    for (;;) {
        const auto end = text.find(separator);
        steps_.push_back(parseStep(trimmed(text.substr(0, end))));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + separator.size());
    }
}

ElementQuery ElementQuery::inRow(std::string_view list, int row, int section) const {
    ElementQuery scope;
    // The list's name skips parseStep, so a "[1]" in it is part of the name.
    scope.steps_.push_back({std::string(list), std::nullopt, IndexPath::forRow(row, section)});
    return inside(scope);
}

ElementQuery ElementQuery::inside(const ElementQuery& scope) const {
    ElementQuery query = scope;
    query.steps_.insert(query.steps_.end(), steps_.begin(), steps_.end());
    return query;
}

ElementQuery ElementQuery::nth(int index) const {
    ElementQuery query = *this;
    query.steps_.back().nth = index;
    return query;
}

std::string ElementQuery::text() const {
    std::string text;
    for (const auto& step : steps_) text += (text.empty() ? "" : std::string(separator)) + ElementQuery::text(step);
    return text;
}

std::string ElementQuery::text(const Step& step) {
    std::string text = step.name;
    if (step.nth) text += "[" + std::to_string(*step.nth) + "]";
    if (step.cell) {
        text += "@";
        if (step.cell->section != 0) text += std::to_string(step.cell->section) + ".";
        text += std::to_string(step.cell->row);
    }
    return text;
}

}  // namespace platform
