/*
 * Lists a folder's files as rows on a sheet and turns a choice of names into item providers for
 * the delegate. loadView fixes the folder and the list together, and offeredFiles loads the view
 * first, so pick checks names against the same list the rows show. Both pick and cancel end in
 * finish, which leaves the picker on screen.
 */
#include "PhotosUI/PHPickerViewController.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "Core/DataFolders.h"
#include "PhotosUI/TypeIdentifier.h"
#include "UIKit/UIButton.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UIScrollView.h"

namespace {

std::filesystem::path sourceFolder() {
    const auto configured = platform::Settings::shared().value(platform::pickerSourceFolderSetting);
    return configured.empty() ? platform::DataFolders::pictures() : std::filesystem::path(configured);
}

// Returns the names sorted, because directory iteration has no set order. The comparison is by
// character code, so "B.png" comes before "a.png". A folder that cannot be opened gives an empty
// list, and an error while stepping ends the list with the names read so far.
std::vector<std::string> filesIn(const std::filesystem::path& folder, const std::optional<PHPickerFilter>& filter) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        auto name = entry->path().filename().string();
        if (name.starts_with('.') || !entry->is_regular_file()) continue;
        if (filter && !filter->admits(platform::detail::typeIdentifierOfFile(entry->path()))) continue;
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string limitText(int limit) {
    if (limit == 1) return "Pick one";
    if (limit > 1) return "Pick up to " + std::to_string(limit);
    return "Pick any number";
}

}  // namespace

const std::vector<std::string>& PHPickerViewController::offeredFiles() {
    loadViewIfNeeded();
    return offered_;
}

void PHPickerViewController::loadView() {
    sourceFolder_ = sourceFolder();
    offered_ = filesIn(sourceFolder_, configuration_.filter);

    const CGRect screen = UIScreen::main().bounds();
    auto sheet = UIView::make(screen);
    sheet->setBackgroundColor(UIColor::white());
    auto title = UILabel::make({16, 16, screen.width() - 112, 24});
    title->setText("Photos");
    sheet->addSubview(title);
    auto cancelButton = UIButton::make({screen.width() - 96, 12, 80, 32});
    cancelButton->setTitle("Cancel", UIControl::State::normal);
    // The button belongs to this controller's view, so a strong capture would keep the controller
    // alive through its own button.
    cancelButton->onTap([weakSelf = weakAs<PHPickerViewController>()] {
        if (const auto self = weakSelf.lock()) self->cancel();
    });
    sheet->addSubview(cancelButton);
    auto hint = UILabel::make({16, 48, screen.width() - 32, 20});
    hint->setText(limitText(configuration_.selectionLimit));
    sheet->addSubview(hint);

    constexpr CGFloat rowHeight = 32;
    auto list = std::make_shared<UIScrollView>(CGRect(0, 76, screen.width(), screen.height() - 76));
    for (std::size_t index = 0; index < offered_.size(); ++index) {
        auto row = UILabel::make({16, static_cast<CGFloat>(index) * rowHeight, screen.width() - 32, rowHeight});
        row->setText(offered_[index]);
        list->addSubview(row);
    }
    // Rows are stacked 32 high, so three files put the last row at 64 and make the content 96
    // high.
    list->setContentSize({screen.width(), static_cast<CGFloat>(offered_.size()) * rowHeight});
    sheet->addSubview(list);
    setView(sheet);
}

// Checks run in a fixed order: empty, then each name for being offered and unrepeated, then the
// limit. Nothing is built or told until all have passed.
std::optional<std::string> PHPickerViewController::pick(const std::vector<std::string>& names) {
    const auto& offered = offeredFiles();
    if (names.empty()) return "Pick at least one photo, or cancel";
    std::set<std::string> seen;
    for (const auto& name : names) {
        if (std::find(offered.begin(), offered.end(), name) == offered.end()) {
            return "'" + name + "' is not among the photos offered";
        }
        if (!seen.insert(name).second) return "'" + name + "' is picked twice";
    }
    const int limit = configuration_.selectionLimit;
    // Zero and negative limits mean no limit; testing the sign first keeps a negative one from
    // turning into a huge unsigned number.
    if (limit > 0 && names.size() > static_cast<std::size_t>(limit)) {
        return "The picker takes at most " + std::to_string(limit) + (limit == 1 ? " photo; " : " photos; ") +
               std::to_string(names.size()) + " were picked";
    }
    std::vector<PHPickerResult> results;
    for (const auto& name : names) results.push_back({std::make_shared<NSItemProvider>(sourceFolder_ / name)});
    finish(std::move(results));
    return std::nullopt;
}

void PHPickerViewController::cancel() { finish({}); }

// The delegate is held weakly: if it has gone, the results are dropped and pick still reports
// success.
void PHPickerViewController::finish(std::vector<PHPickerResult> results) {
    if (const auto delegate = delegate_.lock()) delegate->didFinishPicking(*this, std::move(results));
}
