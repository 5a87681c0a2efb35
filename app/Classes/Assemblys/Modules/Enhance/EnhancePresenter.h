/*
 * Stands between the Enhance view, its router and the two services. The view reads rows from
 * items(), asks for saves and reports refreshes here, while navigation passes straight to the
 * router through moduleRouter(). The assembly fills in the services, and they must be there before
 * viewIsReady.
 */
#pragma once

#include <memory>
#include <vector>

#include "Assemblys/Modules/Enhance/EnhanceProtocols.h"
#include "Common/Modules/BasePresenter.h"
#include "Common/Services/ImageServiceType.h"

// The Enhance tab's list: the shared service's upscaled images, newest first, and their saving.
class EnhancePresenter final : public BasePresenter<EnhanceInteractorInput, EnhanceRouterProtocol>,
                               public EnhanceModuleInput,
                               public EnhanceModuleOutput,
                               public EnhanceViewOutput,
                               public std::enable_shared_from_this<EnhancePresenter> {
public:
    using BasePresenter::BasePresenter;

    // Weak because the view controller owns the presenter through its output; a strong pointer
    // here would keep both alive.
    std::weak_ptr<EnhanceViewInput> view;
    std::shared_ptr<UploadServiceType> uploadService;
    std::shared_ptr<ImageServiceType> imageService;

    void viewIsReady() override;
    void ordersLoaded(bool changed) override;
    void saveImage(std::shared_ptr<UIImage> image, std::function<void()> completion) override;
    const std::vector<std::shared_ptr<EnhanceOrdersImages>>& items() const override { return items_; }
    const std::shared_ptr<UploadServiceType>& listService() const override { return uploadService; }
    EnhanceRouterProtocol& moduleRouter() override { return *router; }
    void pickedPhotoRefused(const PickedPhotoRefusal& refusal) override {
        router->showAlert(refusal.title(), refusal.message());
    }

private:
    // The service's list, the last image first.
    std::vector<std::shared_ptr<EnhanceOrdersImages>> reversedServiceList() const;

    // Replaced as a whole when a refresh brings changes, so references and row numbers taken from
    // items() hold only until then.
    std::vector<std::shared_ptr<EnhanceOrdersImages>> items_;
};
