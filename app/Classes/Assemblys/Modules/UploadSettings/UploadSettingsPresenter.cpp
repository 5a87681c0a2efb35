/*
 * Keeps the choice in one place: viewIsReady fills items, didSelectItem changes the flags there
 * and has the view redraw, and continueTapped reads the result back for the router.
 */
#include "Assemblys/Modules/UploadSettings/UploadSettingsPresenter.h"

#include <algorithm>

#include "Resources/R.h"
#include "UIKit/UIViewController.h"

void UploadSettingsPresenter::viewIsReady() {
    if (const auto controller = std::dynamic_pointer_cast<UIViewController>(view.lock())) {
        controller->setTitle("UploadSettings");
    }
    const auto genderTitle = R::string("upload.settings.select.gender.title");
    // Cleared ahead of the service check, so a repeated call does not double the sections.
    items.clear();
    if (!uploadService) return;
    for (const auto& section : uploadService->uploadItems()) {
        // Sections are matched by title text, so the service's title must equal this string
        // resource or no section is shown.
        if (section.title == genderTitle) items.push_back({section.title, section.items});
    }
}

void UploadSettingsPresenter::didSelectItem(int section, int row, bool isSingleChoice, const IndexPath& indexPath) {
    if (section < 0 || static_cast<std::size_t>(section) >= items.size()) return;
    auto& options = items[static_cast<std::size_t>(section)].items;
    // Past this check options is not empty, which options.front() below relies on.
    if (row < 0 || static_cast<std::size_t>(row) >= options.size()) return;
    auto& tapped = options[static_cast<std::size_t>(row)];

    if (!isSingleChoice) {
        tapped.isSelected = !tapped.isSelected;
        if (const auto shown = view.lock()) shown->reloadRows({indexPath});
        return;
    }
    // The first chosen option (the first one when none is) gives way to the tapped one; tapping the chosen option
    // keeps it chosen and reloads nothing.
    const auto chosen = std::ranges::find_if(options, &UploadSettingsItem::isSelected);
    if (chosen != options.end() && &*chosen == &tapped) return;
    (chosen != options.end() ? *chosen : options.front()).isSelected = false;
    // Must follow the clearing: with nothing chosen and row 0 tapped, both statements touch the
    // same option, and the reverse order would leave it unselected.
    tapped.isSelected = true;
    if (const auto shown = view.lock()) {
        std::vector<IndexPath> rows;
        for (std::size_t index = 0; index < options.size(); ++index) {
            rows.push_back(IndexPath::forRow(static_cast<int>(index), 0));
        }
        shown->reloadRows(rows);
    }
}

void UploadSettingsPresenter::continueTapped() {
    // Stays "other" unless an option is both selected and marked isGender; the first such option
    // wins.
    std::string gender = "other";
    for (const auto& section : items) {
        const auto chosen = std::ranges::find_if(
            section.items, [](const UploadSettingsItem& item) { return item.isSelected && item.isGender; });
        if (chosen != section.items.end()) {
            gender = chosen->id;
            break;
        }
    }
    router->openUploadSettingsStyles(gender, order_id);
}
