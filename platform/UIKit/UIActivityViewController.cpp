/*
 * Shows a sheet that turns shareable items into files and reports the outcome. The sheet adds its
 * record entry when it appears; saving converts the items one by one, completes that entry and
 * dismisses, while closing dismisses and leaves the entry without an activity. Both ways out go
 * through finish, which calls the completion handler after the dismissal.
 */
#include "UIKit/UIActivityViewController.h"

#include <memory>
#include <string>

#include "Core/DataFolders.h"
#include "Foundation/AtomicFile.h"
#include "UIKit/ShareRecord.h"
#include "UIKit/UIButton.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIScreen.h"

namespace {

std::filesystem::path shareFolder() {
    const auto configured = platform::Settings::shared().value(platform::shareFolderSetting);
    if (!configured.empty()) return configured;
    return platform::DataFolders::pictures() / "Shared";
}

// The item's contents as a file, with the extension it takes; none for a kind of item that makes no file.
std::optional<std::pair<std::string, std::string>> fileContents(const std::any& item) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing. It matches the
    // exact type only: a text held as const char* is not a std::string and makes no file.
    if (const auto* image = std::any_cast<std::shared_ptr<UIImage>>(&item)) {
        if (!*image) return std::nullopt;
        const auto png = UIImagePNGRepresentation(**image);
        if (!png) return std::nullopt;
        return std::pair{std::string(png->begin(), png->end()), std::string("png")};
    }
    if (const auto* text = std::any_cast<std::string>(&item)) return std::pair{*text, std::string("txt")};
    return std::nullopt;
}

// A new file "Shared-<n>.<extension>" in the folder, never replacing one that is there.
std::filesystem::path addSharedFile(const std::filesystem::path& folder, const std::string& contents,
                                    const std::string& extension) {
    std::filesystem::create_directories(folder);
    // Tries numbers from 1 until a file is created. With Shared-1.png and Shared-2.png in the
    // folder, a PNG becomes Shared-3.png, while a first text still becomes Shared-1.txt, as the
    // extension is part of the name.
    for (int number = 1;; ++number) {
        auto path = folder / ("Shared-" + std::to_string(number) + "." + extension);
        if (platform::detail::createFileAtomically(path, contents)) return path;
    }
}

}  // namespace

void UIActivityViewController::loadView() {
    const CGRect screen = UIScreen::main().bounds();
    auto sheet = UIView::make(screen);
    sheet->setBackgroundColor(UIColor::white());
    statusLabel_ = UILabel::make({16, 16, screen.width() - 32, 24});
    statusLabel_->setText("Share " + std::to_string(items_.size()) + (items_.size() == 1 ? " item" : " items"));
    sheet->addSubview(statusLabel_);
    auto save = UIButton::make({16, 56, screen.width() - 32, 44});
    save->setTitle("Save to Files", UIControl::State::normal);
    // The controller owns the view, which owns the button and this closure; a strong capture would
    // close a cycle and keep them all alive.
    save->onTap([weakSelf = weakAs<UIActivityViewController>()] {
        if (const auto self = weakSelf.lock()) self->saveToFiles();
    });
    sheet->addSubview(save);
    auto close = UIButton::make({16, 108, screen.width() - 32, 44});
    close->setTitle("Close", UIControl::State::normal);
    close->onTap([weakSelf = weakAs<UIActivityViewController>()] {
        if (const auto self = weakSelf.lock()) self->finish(std::nullopt, false);
    });
    sheet->addSubview(close);
    setView(sheet);
}

void UIActivityViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    // Appearing again must not add a second entry for the same sheet, so the position is kept from
    // the first time.
    if (!recordEntry_) recordEntry_ = platform::ShareRecord::shared().add(items_);
}

void UIActivityViewController::saveToFiles() {
    std::vector<std::filesystem::path> files;
    try {
        const auto folder = shareFolder();
        for (const auto& item : items_) {
            // Items that make no file are skipped without an error, so the list can be shorter
            // than the items, or empty, and the activity still completes.
            if (const auto contents = fileContents(item)) {
                files.push_back(addSharedFile(folder, contents->first, contents->second));
            }
        }
    } catch (const std::exception& error) {
        // The sheet stays, saying why, so the user can close it.
        statusLabel_->setText(std::string("Could not save: ") + error.what());
        return;
    }
    // Recorded before the dismissal starts, so a completion handler that reads the record finds
    // the outcome there.
    if (recordEntry_) platform::ShareRecord::shared().complete(*recordEntry_, saveToFilesActivityType, files);
    finish(saveToFilesActivityType, true);
}

void UIActivityViewController::finish(std::optional<std::string> activityType, bool completed) {
    // The strong capture keeps the controller, and with it the handler, alive until the dismissal
    // has ended, even if the presenter has let go of it by then.
    dismiss(true, [self = sharedAs<UIActivityViewController>(), activityType = std::move(activityType), completed] {
        if (self->completion_) self->completion_(activityType, completed);
    });
}
