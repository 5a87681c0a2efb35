#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Modules/tests/FrameTestModule.h"
#include "Common/Network/RequestValues.h"
#include "Common/Network/tests/WireTestSupport.h"
#include "Common/Services/UploadServiceAssembly.h"
#include "Harness/ModuleStage.h"
#include "Harness/ScreenTest.h"
#include "standin/ImageFactory.h"

// A list service holding exactly the given sections: the shapes the maker's server never sends.
class CannedOptions final : public UploadServiceType {
public:
    explicit CannedOptions(std::vector<UploadSettingsModel> sections) : sections_(std::move(sections)) {}

    std::vector<UploadSettingsModel> uploadItems() const override { return sections_; }
    std::vector<CreatedPacksModel> createdPacks() const override { return {}; }
    std::vector<OrdersPackModel> ordersPack() const override { return {}; }
    std::vector<WallpaperModel> wallpaperOrdersInfo() const override { return {}; }
    std::vector<std::shared_ptr<EnhanceOrdersImages>> enhanceOrders() const override { return {}; }
    void buildOrdersPack() override {}
    void refreshOrdersPack(const Resolve&, const Reject&) override {}
    void buildUploadItems() override {}
    void ensureLoaded() override {}
    void buildWallpaperOrders() override {}
    void refreshWallpaperOrders(const Resolve&, const Reject&) override {}
    void buildEnhanceOrders() override {}
    void refreshEnhanceOrders(const Resolve&, const Reject&) override {}

private:
    std::vector<UploadSettingsModel> sections_;
};

// The choice steps of an avatar order as a person reaches them: a flow whose root is the order list (the frame's
// test module stands in for it), the step pushed over it as the screen before pushes it, and the list service holding
// the options it loaded from the maker's server.
class OrderChoiceScreen : public harness::ScreenTest {
protected:
    explicit OrderChoiceScreen(harness::AppOptions options = {}) : ScreenTest(std::move(options)) {
        registerFrameTestStoryboard();
        showFlowRoot();
    }

    // The list service holds exactly `sections` instead of what the maker's server sends: the app starts again with
    // it in place, since the start-up loads the lists into the service it makes.
    void useOptions(std::vector<UploadSettingsModel> sections) {
        const auto canned = std::make_shared<CannedOptions>(std::move(sections));
        app.relaunch([&](DependencyContainer& container) { container.shared<UploadServiceType>([&] { return canned; }); });
        ASSERT_EQ(app.container()->shared<UploadServiceType>([] { return nullptr; }), canned);
        showFlowRoot();
    }

    std::shared_ptr<UploadServiceType> uploadService() {
        return app.container()->resolve<UploadServiceAssembly>().build();
    }

    // The options as the app loads them at start-up: the genders (the last one chosen) and both style lists.
    void loadOptions() {
        const auto error = runInBackground([service = uploadService()] { service->ensureLoaded(); });
        ASSERT_FALSE(error) << error->description();
        server.clearRequests();
    }

    // The requests the maker's server received, the tiles' pictures left out.
    std::size_t requestsBesidePictures() const {
        std::size_t count = 0;
        for (const auto& request : server.requests()) count += request.endpoint == standin::Endpoint::image ? 0 : 1;
        return count;
    }

    // Pushes the module of Assembly over the flow's stack, its input written by `writeInput`.
    template <class Assembly, class WriteInput>
    void push(WriteInput writeInput) {
        auto module = app.container()->resolve<Assembly>().build(stage().coordinator());
        writeInput(*module.input);
        stage().coordinator()->router()->push(module, false);
        driver.settle();
    }

    // The bare class names of the flow's screens, root first.
    std::vector<std::string> screens() const {
        std::vector<std::string> names;
        for (const auto& controller : stage().coordinator()->router()->navigationController()->viewControllers()) {
            const auto name = NSStringFromClass(*controller);
            names.push_back(name.substr(name.rfind('.') + 1));
        }
        return names;
    }

    // A new order on the maker's server with `photos` uploaded photos; the request record starts empty after it.
    std::string orderWithPhotos(int photos) {
        const auto created = send<NewOrderResponse>(ServerAPI::newOrder({deviceIdentifier()}));
        const std::string orderId = created && created->order_id ? *created->order_id : "";
        std::vector<JPEGData> images;
        for (int index = 1; index <= photos; ++index) {
            const auto picture =
                standin::drawPicture("selfie-" + std::to_string(index), 64, 64, standin::ImageFormat::jpeg);
            images.emplace_back(picture.bytes.begin(), picture.bytes.end());
        }
        send<UploadingPhotosResponse>(ServerAPI::uploadPhotos({images, deviceIdentifier(), orderId}));
        server.clearRequests();
        return orderId;
    }

    // The order's status as the maker's server holds it now.
    std::string orderStatus(const std::string& orderId) {
        const auto info = send<OrderInfoResponse>(ServerAPI::loadOrderInfo({orderId, deviceIdentifier()}));
        return info && info->order ? info->order->status.value_or("") : "";
    }

    template <JSONModel Model>
    std::shared_ptr<Model> send(ServerAPI target) {
        Promise<std::shared_ptr<Model>> reply(performRequest<Model>(apiProvider(), std::move(target)));
        waitUntilSettled(reply);
        if (!reply.value()) ADD_FAILURE() << reply.error()->description();
        return reply.value().value_or(nullptr);
    }

    ModuleStage& stage() const { return *stage_; }

private:
    void showFlowRoot() {
        app.container()->apply<FrameTestAssembly>();
        stage_ = std::make_unique<ModuleStage>(app.container());
        stage_->show<FrameTestAssembly>();
        // The flow's screens draw their own bars.
        stage_->coordinator()->router()->navigationController()->setNavigationBarHidden(true);
        driver.settle();
    }

    std::unique_ptr<ModuleStage> stage_;
};
