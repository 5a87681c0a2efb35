#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assemblys/Modules/UploadSettings/UploadSettingsPresenter.h"
#include "Assemblys/Modules/UploadSettingsStyles/UploadSettingsStylesPresenter.h"
#include "Assemblys/Modules/UploadingPhotos/tests/OrderSteps.h"
#include "Common/Coordinators/CoordinatorAssemblyBuild.h"
#include "Common/Modules/tests/FrameTestModule.h"
#include "Common/TabBarPresenter/MasterViewController.h"
#include "Common/TabBarPresenter/TabBarPresenter.h"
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

// The Avatars flow, for the tests: its stack is all it has.
class AvatarsFlow final : public BaseCoordinator {
public:
    using BaseCoordinator::BaseCoordinator;
};

// The choice steps of an avatar order as a person reaches them: the tab screen (dark, its bar of tiles hidden as the
// order list hides it) showing the Avatars flow, whose root is the order list (the frame's test module stands in for
// it); the step is pushed over it as the screen before pushes it, and the list service holds the options it loaded
// from the maker's server.
class OrderChoiceScreen : public harness::ScreenTest {
protected:
    explicit OrderChoiceScreen(harness::AppOptions options = {}) : ScreenTest(std::move(options)) {
        registerFrameTestStoryboard();
        app.container()->apply<FrameTestAssembly>();
        flow->router()->setRootModule(app.container()->resolve<FrameTestAssembly>().build(flow), true);
        std::vector<TabBarItem> tabs{{"", flow->toPresent(), nullptr, nullptr}};
        for (int other = 1; other < 4; ++other) {
            tabs.push_back({"", std::make_shared<UIViewController>(), nullptr, nullptr});
        }
        master = std::dynamic_pointer_cast<MasterViewController>(TabBarPresenter(tabs).toPresent());
        stage.showScreen(PresentableViewController(master), true);
        master->setNavigationRootInterfaceStyle(UIUserInterfaceStyle::dark);
        master->setTabBarHidden(true);
        driver.advance(1);
    }

    // The screens opened from now on read exactly `sections` instead of the list service's options.
    void useOptions(std::vector<UploadSettingsModel> sections) {
        cannedOptions = std::make_shared<CannedOptions>(std::move(sections));
    }

    std::shared_ptr<UploadServiceType> uploadService() {
        return app.container()->resolve<UploadServiceAssembly>().build();
    }

    // The options as the app loads them at start-up: the genders (the last one chosen) and both style lists.
    void loadOptions() {
        const auto error = runInBackground([service = uploadService()] { service->ensureLoaded(); });
        ASSERT_FALSE(error) << error->description();
        // The launch's own loads end before the record starts.
        driver.letWorkFinish();
        server.clearRequests();
    }

    // The requests the maker's server received, the tiles' pictures left out.
    std::size_t requestsBesidePictures() const {
        std::size_t count = 0;
        for (const auto& request : server.requests()) count += request.endpoint == standin::Endpoint::image ? 0 : 1;
        return count;
    }

    // Pushes the module of Assembly over the flow's stack, its input written by `writeInput`; its presenter reads the
    // canned options, if any.
    template <class Assembly, class WriteInput>
    void push(WriteInput writeInput) {
        auto module = app.container()->resolve<Assembly>().build(flow);
        writeInput(*module.input);
        if (cannedOptions) useCannedOptions(*module.input);
        flow->router()->push(module, false);
        driver.settle();
    }

    // The bare class names of the flow's screens, root first.
    std::vector<std::string> screens() const {
        std::vector<std::string> names;
        for (const auto& controller : flow->router()->navigationController()->viewControllers()) {
            const auto name = NSStringFromClass(*controller);
            names.push_back(name.substr(name.rfind('.') + 1));
        }
        return names;
    }

    // A new order on the maker's server with `photos` uploaded photos; the request record starts empty after it.
    std::string orderWithPhotos(int photos) {
        const auto orderId = order_steps::createOrder();
        std::vector<JPEGData> images;
        for (int index = 1; index <= photos; ++index) {
            const auto picture =
                standin::drawPicture("selfie-" + std::to_string(index), 64, 64, standin::ImageFormat::jpeg);
            images.emplace_back(picture.bytes.begin(), picture.bytes.end());
        }
        order_steps::send<UploadingPhotosResponse>(ServerAPI::uploadPhotos({images, deviceIdentifier(), orderId}));
        server.clearRequests();
        return orderId;
    }

    void useCannedOptions(UploadSettingsModuleInput& input) {
        dynamic_cast<UploadSettingsPresenter&>(input).uploadService = cannedOptions;
    }
    void useCannedOptions(UploadSettingsStylesModuleInput& input) {
        dynamic_cast<UploadSettingsStylesPresenter&>(input).uploadService = cannedOptions;
    }
    void useCannedOptions(FrameTestModuleInput&) {}

    UIUserInterfaceStyle tabScreenStyle() const { return master->overrideUserInterfaceStyle(); }

    std::shared_ptr<UploadServiceType> cannedOptions;
    std::shared_ptr<AvatarsFlow> flow = buildFlowCoordinator<AvatarsFlow>(app.container());
    std::shared_ptr<MasterViewController> master;
    ModuleStage stage{app.container()};
};
