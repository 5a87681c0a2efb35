#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Settings.h"
#include "PhotosUI/NSItemProvider.h"
#include "PhotosUI/PHPickerConfiguration.h"
#include "UIKit/UIViewController.h"

namespace platform {
// The folder the picker lists; empty: the pictures folder.
inline constexpr Setting pickerSourceFolderSetting{"picker-source-dir", ""};
}  // namespace platform

// One picked item.
struct PHPickerResult {
    std::shared_ptr<NSItemProvider> itemProvider;
};

class PHPickerViewController;

class PHPickerViewControllerDelegate {
public:
    virtual ~PHPickerViewControllerDelegate() = default;
    // The user picked (results in the order picked) or cancelled (no results). The picker stays on screen until
    // the delegate dismisses it.
    virtual void didFinishPicking(PHPickerViewController& picker, std::vector<PHPickerResult> results) = 0;
};

// The system's photo picker, presented by the app. It offers the files of its source folder (the setting
// "picker-source-dir", else the pictures folder) that its filter admits, by name, in name order; hidden files and
// folders are not offered. The user (the automation driver's "pick" and "pick-cancel") picks some of them by name
// or cancels.
class PHPickerViewController final : public UIViewController {
    NS_RUNTIME_NAME("PHPickerViewController")

    explicit PHPickerViewController(PHPickerConfiguration configuration)
        : configuration_(std::move(configuration)) {}

    const PHPickerConfiguration& configuration() const { return configuration_; }
    std::shared_ptr<PHPickerViewControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<PHPickerViewControllerDelegate>& delegate) { delegate_ = delegate; }

    // The names of the files offered, read from the source folder when the view loads.
    const std::vector<std::string>& offeredFiles();

    // Picks the named files and tells the delegate. Refused, with the reason and nothing told, when no name is
    // given, when a name is not one of the offered files (a path, say) or is given twice, or when there are more
    // names than the selection limit allows.
    std::optional<std::string> pick(const std::vector<std::string>& names);
    // Tells the delegate that nothing was picked.
    void cancel();

    void loadView() override;

private:
    void finish(std::vector<PHPickerResult> results);

    PHPickerConfiguration configuration_;
    std::weak_ptr<PHPickerViewControllerDelegate> delegate_;
    std::filesystem::path sourceFolder_;
    std::vector<std::string> offered_;
};
