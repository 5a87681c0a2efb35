/*
 * Declares the waiting screen of the upload module, with its views as public members and its
 * output as the receiver of events. Loading uses the output and the label and button members
 * without a null check, so they must all be set before viewDidLoad runs.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/EnhanceUpload/EnhanceUploadProtocols.h"
#include "UIKit/UIButton.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIProgressView.h"
#include "UIKit/UIViewController.h"

// The waiting screen of the Enhance flow: the picked photo behind the upload's and then the enhancement's progress.
class EnhanceUploadViewController final : public UIViewController, public EnhanceUploadViewInput {
public:
    NS_RUNTIME_NAME("Orvelle.EnhanceUploadViewController")

    std::shared_ptr<EnhanceUploadViewOutput> output;
    std::shared_ptr<UIImageView> backgroundImageView;
    std::shared_ptr<UIButton> backButton;
    std::shared_ptr<UILabel> backTitleLabel;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UIProgressView> progressView;
    std::shared_ptr<UILabel> progressTitleLabel;

    void viewDidLoad() override;

    void showBackgroundImage(std::shared_ptr<UIImage> image) override;
    void showGenerating() override;

private:
    // Sets the uploading texts, so it must run before the output can ask for the generating ones.
    void setupInterface();
};
