#pragma once

#include <memory>

#include "Assemblys/Modules/EnhanceResult/EnhanceResultProtocols.h"
#include "PhotosUI/PHPickerViewController.h"
#include "UIKit/UIButton.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIViewController.h"

class SlidableImage;

// One screen, two modes: the preview of a picked photo (next, or pick another), or the upscaled image, alone or in
// the before/after comparer (download, share).
class EnhanceResultViewController final : public UIViewController,
                                          public EnhanceResultViewInput,
                                          public PHPickerViewControllerDelegate {
public:
    NS_RUNTIME_NAME("Orvelle.EnhanceResultViewController")

    std::shared_ptr<EnhanceResultViewOutput> output;
    std::shared_ptr<UIButton> closeButton;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UIView> childView;
    std::shared_ptr<UIImageView> previewImageView;
    std::shared_ptr<UIView> beforeView;
    std::shared_ptr<UILabel> beforeTitleLabel;
    std::shared_ptr<UIView> afterView;
    std::shared_ptr<UILabel> afterTitleLabel;
    std::shared_ptr<UIView> downloadView;
    std::shared_ptr<UIImageView> downloadImageView;
    std::shared_ptr<UILabel> downloadTitleLabel;
    std::shared_ptr<UIView> shareView;
    std::shared_ptr<UILabel> shareTitleLabel;
    bool isPreview = false;
    std::shared_ptr<HUDView> hud = HUDView::make(HUDStyle::light);

    void viewDidLoad() override;

    void setMode(bool preview) override;
    void showPreviewImage(std::shared_ptr<UIImage> image) override;
    void showImage(const std::string& url) override;
    void downloadAfterImage(const std::string& url, const ImagePromise::Resolve& resolve,
                            const ImagePromise::Reject& reject) override;
    void showComparison(std::shared_ptr<UIImage> afterImage, std::shared_ptr<UIImage> beforeImage) override;
    const std::shared_ptr<HUDView>& progressHUD() const override { return hud; }

    void didFinishPicking(PHPickerViewController& picker, std::vector<PHPickerResult> results) override;

    // The comparer, once the upscaled image has arrived.
    std::shared_ptr<SlidableImage> comparer() const { return comparer_.lock(); }

private:
    void setupInterface();
    void nextOrDownloadTapped();
    void anotherOrShareTapped();
    // Fades the label over the side of the picture that the handle is about to cover.
    void fadeLabels(CGFloat handlePosition);

    std::weak_ptr<SlidableImage> comparer_;
};
