/*
 * Declares the upload screen, which holds its presenter strongly as output while the presenter
 * refers back to it weakly.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/UploadingPhotos/UploadingPhotosProtocols.h"
#include "UIKit/UIButton.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIProgressView.h"
#include "UIKit/UIViewController.h"

class UploadingPhotosViewController final : public UIViewController, public UploadingPhotosViewInput {
public:
    NS_RUNTIME_NAME("Orvelle.UploadingPhotosViewController")

    std::shared_ptr<UploadingPhotosViewOutput> output;
    /* viewDidLoad and the view input methods use the labels, bar and button without null checks,
       so these must be connected before the view loads. */
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UIProgressView> progressView;
    std::shared_ptr<UIImageView> uploadImageView;
    std::shared_ptr<UILabel> totalUploadedCountLabel;
    std::shared_ptr<UIButton> cancelButton;

    void viewDidLoad() override;

    void showCount(int count) override;
    void setProgress(float progress) override;

private:
    void setUpInterface();
};
