/*
 * Stands between the list screen and the upload service. It keeps a reversed snapshot of the
 * service's orders, serves the rows from it and turns taps into router calls. The snapshot is
 * replaced when the view is ready and after a refresh that reports a change, and the view reloads
 * after it.
 */
#pragma once

#include <memory>
#include <vector>

#include "Assemblys/Modules/Main/MainProtocols.h"
#include "Common/Modules/BasePresenter.h"
#include "Common/Services/UploadServiceType.h"

class MainPresenter final : public BasePresenter<MainInteractorInput, MainRouterProtocol>,
                            public MainViewOutput,
                            public MainModuleInput,
                            public MainModuleOutput,
                            public std::enable_shared_from_this<MainPresenter> {
public:
    // How long a refresh started by the screen may take before the screen gives up on it.
    static constexpr double refreshTimeout = 8;

    using BasePresenter::BasePresenter;

    // Weak, so each use locks it and skips a view that is gone.
    std::weak_ptr<MainViewInput> view;
    std::shared_ptr<UploadServiceType> uploadService;

    const std::vector<OrdersPackModel>& orders() const override { return orders_; }
    void viewIsReady() override;
    void refreshOrders() override;
    void ordersLoaded(bool changed) override;
    void didSelectOrder(int row) override;
    void didTapCreate() override { router->openUploadPhotos(""); }
    void didTapMenu() override { router->openSettings(); }

private:
    void showServiceOrders();

    // Row n of the table is orders_[n], so a change here needs a reload before the next tap.
    std::vector<OrdersPackModel> orders_;
};
