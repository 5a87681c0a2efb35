#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assemblys/Modules/UploadSettingsStyles/UploadSettingsStylesProtocols.h"
#include "Common/Modules/BasePresenter.h"
#include "Common/Services/UploadServiceType.h"
#include "Promises/Promise.h"

// The style choice and the order's submission: the styles of the chosen gender, copied from the list service so
// that toggling them here changes nothing there; Continue sends the gender and the chosen styles, then fetches the
// order and opens its waiting screen. The requests run without an indicator, and each tap starts a new chain.
class UploadSettingsStylesPresenter final
    : public BasePresenter<UploadSettingsStylesInteractorInput, UploadSettingsStylesRouterProtocol>,
      public UploadSettingsStylesModuleInput,
      public UploadSettingsStylesModuleOutput,
      public UploadSettingsStylesViewOutput,
      public std::enable_shared_from_this<UploadSettingsStylesPresenter> {
public:
    using BasePresenter::BasePresenter;

    std::weak_ptr<UploadSettingsStylesViewInput> view;
    std::shared_ptr<UploadServiceType> uploadService;
    std::string order_id;
    std::string gender = "other";
    std::vector<UploadSettingsItem> items;

    void setGender(std::string chosenGender) override { gender = std::move(chosenGender); }
    void setOrderId(std::string orderId) override { order_id = std::move(orderId); }

    void viewIsReady() override;
    void toggleStyle(int index, const IndexPath& indexPath) override;
    void continueTapped() override;
    const std::vector<UploadSettingsItem>& styleItems() const override { return items; }
    UploadSettingsStylesRouterProtocol& moduleRouter() const override { return *router; }

    Promise<std::shared_ptr<UploadingSettingsResponse>> submitStyles(const std::string& chosenGender,
                                                                     const std::string& orderId,
                                                                     const std::string& styleIds) const;
    Promise<std::shared_ptr<OrderInfoResponse>> loadOrderInfo(const std::string& orderId) const;
    void handleStylesReply(const UploadingSettingsResponse& reply);
    void showGeneration(const OrderInfoResponse& reply);
};
