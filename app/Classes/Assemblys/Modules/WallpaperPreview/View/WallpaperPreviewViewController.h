/*
 * Declares the preview's controller, which is both a UIKit screen and the presenter's view input,
 * so the presenter can drive it without knowing its class.
 */
#pragma once

#include <memory>
#include <string>

#include "Assemblys/Modules/WallpaperPreview/WallpaperPreviewProtocols.h"
#include "UIKit/UIButton.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UIViewController.h"

class WallpaperPreviewViewController final : public UIViewController, public WallpaperPreviewViewInput {
public:
    NS_RUNTIME_NAME("Orvelle.WallpaperPreviewViewController")

    std::shared_ptr<WallpaperPreviewViewOutput> output;
    std::shared_ptr<UIButton> backButton;
    std::shared_ptr<UIImageView> wallpaperImageView;
    std::shared_ptr<UIButton> saveButton;

    void viewDidLoad() override;
    void showWallpaper(const std::string& url) override;

private:
    /* Does nothing without a loaded image; the button is hidden only from the saved callback. */
    void save();
};
