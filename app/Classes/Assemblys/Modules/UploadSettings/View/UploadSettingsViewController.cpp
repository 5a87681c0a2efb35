/*
 * Shows the presenter's sections as a table and passes taps back to it. viewDidLoad styles the
 * outlets, connects the buttons and then reports to the output, which fills the sections. The
 * table methods read tableItems() afresh on each call and keep no copy, so a tap shows once the
 * presenter has changed its items and called reloadRows.
 */
#include "Assemblys/Modules/UploadSettings/View/UploadSettingsViewController.h"

#include "Assemblys/Modules/UploadSettings/Common/UploadSettingsCell.h"
#include "Common/Views/Extensions/ReusableCells.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Resources/R.h"

namespace {
constexpr CGFloat settingsRowHeight = 73;

// Gives null for a section outside the list, which the callers turn into 0 rows or no header
// title. The pointer leads into the presenter's own vector, so it must not be kept past a change
// of that vector.
const UploadSettingsTableModel* sectionAt(const std::vector<UploadSettingsTableModel>& items, int section) {
    return section >= 0 && static_cast<std::size_t>(section) < items.size() ? &items[static_cast<std::size_t>(section)]
                                                                             : nullptr;
}
}  // namespace

void UploadSettingsViewController::viewDidLoad() {
    setupViews();
    setupHandlers();
    // The presenter fills its items in this call and asks for no reload, so it has to run before
    // the table first reads its rows.
    output->viewIsReady();
}

void UploadSettingsViewController::setupViews() {
    for (const auto& bar : barViews) setCornerRadius(*bar, 2);
    titleLabel->setText(R::string("upload.settings.title"));
    titleLabel->setFont(R::font::golosTextBold(24));
    registerCell<UploadSettingsCell>(*tableView);
    setCornerRadius(*continueButton, 10);
    continueButton->setTitle(R::string("upload.settings.continue.button.title"), UIControl::State::normal);
    continueButton->titleLabel()->setFont(R::font::golosTextMedium(16));
    tabScreen_.setNavigationRootInterfaceStyle(*this, UIUserInterfaceStyle::light);
}

void UploadSettingsViewController::setupHandlers() {
    // The controller owns its buttons, so a strong capture in their handlers would form a cycle
    // and keep the closed screen alive.
    closeButton->onTap([self = std::weak_ptr(sharedAs<UploadSettingsViewController>())] {
        if (const auto controller = self.lock()) controller->closeTapped();
    });
    continueButton->onTap([self = std::weak_ptr(sharedAs<UploadSettingsViewController>())] {
        if (const auto controller = self.lock()) controller->output->continueTapped();
    });
}

void UploadSettingsViewController::closeTapped() { output->moduleRouter().popToRootModule(); }

void UploadSettingsViewController::reloadRows(const std::vector<IndexPath>& indexPaths) {
    tableView->reloadRows(indexPaths, UITableViewRowAnimation::automatic);
}

int UploadSettingsViewController::numberOfSections(UITableView&) {
    return static_cast<int>(output->tableItems().size());
}

int UploadSettingsViewController::numberOfRowsInSection(UITableView&, int section) {
    const auto* shown = sectionAt(output->tableItems(), section);
    return shown ? static_cast<int>(shown->items.size()) : 0;
}

std::optional<std::string> UploadSettingsViewController::titleForHeaderInSection(UITableView&, int section) {
    const auto* shown = sectionAt(output->tableItems(), section);
    return shown ? std::optional(shown->title) : std::nullopt;
}

std::shared_ptr<UITableViewCell> UploadSettingsViewController::cellForRowAt(UITableView& table,
                                                                           const IndexPath& indexPath) {
    const auto cell = dequeueReusableCell<UploadSettingsCell>(table, indexPath);
    if (!cell) return std::make_shared<UITableViewCell>();
    // The path comes from the counts given above, so items must not shrink while the table still
    // works with the old counts.
    cell->configure(output->tableItems()[static_cast<std::size_t>(indexPath.section)]
                        .items[static_cast<std::size_t>(indexPath.row)]);
    return cell;
}

CGFloat UploadSettingsViewController::heightForRowAt(UITableView&, const IndexPath&) { return settingsRowHeight; }

void UploadSettingsViewController::willDisplayHeaderView(UITableView& table, const std::shared_ptr<UIView>& view, int) {
    // The label styled below belongs to the stock header type; a header view of another type is
    // left as it is.
    const auto header = std::dynamic_pointer_cast<UITableViewHeaderFooterView>(view);
    if (!header) return;
    const auto& label = header->textLabel();
    label->setFont(R::font::golosTextMedium(18));
    label->setTextColor(colorWithHex("1E1E1E"));
    const auto frame = label->frame();
    // Position and height stay as laid out; only the width changes, to that of the table.
    label->setFrame({frame.origin.x, frame.origin.y, table.frame().width(), frame.height()});
    header->setTintColor(UIColor::white());
}

void UploadSettingsViewController::didSelectRowAt(UITableView&, const IndexPath& indexPath) {
    // Section 0 allows one choice at a time; in a later section each tap toggles its own row.
    output->didSelectItem(indexPath.section, indexPath.row, indexPath.section == 0, indexPath);
}
