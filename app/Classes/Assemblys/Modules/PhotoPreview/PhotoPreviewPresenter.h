#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assemblys/Modules/PhotoPreview/PhotoPreviewProtocols.h"
#include "Common/Modules/BasePresenter.h"
#include "Common/Services/ImageServiceType.h"

class PhotoPreviewPresenter final : public BasePresenter<PhotoPreviewInteractorInput, PhotoPreviewRouterProtocol>,
                                    public PhotoPreviewViewOutput,
                                    public PhotoPreviewModuleInput,
                                    public PhotoPreviewModuleOutput,
                                    public std::enable_shared_from_this<PhotoPreviewPresenter> {
public:
    using BasePresenter::BasePresenter;

    std::weak_ptr<PhotoPreviewViewInput> view;
    std::shared_ptr<ImageServiceType> imageService;

    void setPhotos(int selectedIndex, std::vector<std::shared_ptr<OrdersImages>> images, std::string title) override;

    int selectedIndex() const override { return selectedIndex_; }
    const std::vector<std::shared_ptr<OrdersImages>>& images() const override { return images_; }
    void selectImage() override;
    void didTapThumbnail(int index) override;
    void saveImage(std::shared_ptr<UIImage> image, std::function<void()> completion) override;
    void didTapBack() override { router->close(); }

private:
    // The size text of image `index` on the label, when its size has digits; otherwise the label keeps its text.
    void showFileSizeOf(PhotoPreviewViewInput& shown, int index) const;
    // At most one image of the pack is marked as the one shown large: the mark moves to image `index`.
    void moveHighlight(int index);

    int selectedIndex_ = 0;
    std::vector<std::shared_ptr<OrdersImages>> images_;
    std::string title_;
};
