#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assemblys/Modules/UploadSettings/UploadSettingsProtocols.h"
#include "Common/Modules/BasePresenter.h"
#include "Common/Services/UploadServiceType.h"

// The gender choice: the gender sections of the list service, copied once, so that choosing here never changes the
// service's own selection. Continuing hands the chosen gender's id on to the style choice; nothing is sent.
class UploadSettingsPresenter final : public BasePresenter<UploadSettingsInteractorInput, UploadSettingsRouterProtocol>,
                                      public UploadSettingsModuleInput,
                                      public UploadSettingsModuleOutput,
                                      public UploadSettingsViewOutput {
public:
    using BasePresenter::BasePresenter;

    std::weak_ptr<UploadSettingsViewInput> view;
    std::vector<UploadSettingsTableModel> items;
    std::shared_ptr<UploadServiceType> uploadService;
    std::string order_id;

    void setOrderId(std::string orderId) override { order_id = std::move(orderId); }

    void viewIsReady() override;
    void didSelectItem(int section, int row, bool isSingleChoice, const IndexPath& indexPath) override;
    void continueTapped() override;
    const std::vector<UploadSettingsTableModel>& tableItems() const override { return items; }
    UploadSettingsRouterProtocol& moduleRouter() const override { return *router; }
};
