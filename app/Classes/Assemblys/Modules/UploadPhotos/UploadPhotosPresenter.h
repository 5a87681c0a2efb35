#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assemblys/Modules/UploadPhotos/UploadPhotosProtocols.h"
#include "Common/Modules/BasePresenter.h"

// The first step of an avatar order: the example rows, the order (created here when none was given), and clearing
// its photos each time the screen shows, so that a new pick starts from none.
class UploadPhotosPresenter final : public BasePresenter<UploadPhotosInteractorInput, UploadPhotosRouterProtocol>,
                                    public UploadPhotosModuleInput,
                                    public UploadPhotosModuleOutput,
                                    public UploadPhotosViewOutput,
                                    public std::enable_shared_from_this<UploadPhotosPresenter> {
public:
    using BasePresenter::BasePresenter;

    std::weak_ptr<UploadPhotosViewInput> view;
    std::vector<UploadPhotosTableModel> items;
    std::string order_id;

    void setOrderId(std::string orderId) override { order_id = std::move(orderId); }

    void viewIsReady() override;
    void clearOrderPhotos() override;
    void orderCreated(const NewOrderResponse& reply) override;

    const std::vector<UploadPhotosTableModel>& exampleRows() const override { return items; }
    const std::string& currentOrderId() const override { return order_id; }
    UploadPhotosRouterProtocol& moduleRouter() const override { return *router; }

private:
    void createOrder();
};
