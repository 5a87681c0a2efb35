// The order list of 500 orders refreshed with a reply in which 10 orders changed: the list service's refresh by
// difference, then the screen's update (the presenter's reversed copy, the table's reload and the layout of its
// visible rows). The reference is the bare difference of the list service alone (new rows from the reply, the
// difference, applied), as the list service's own benchmark measures it. The goal: at most 2 times the reference.
#include <cstdio>

#include "Assemblys/Modules/Main/MainAssembly.h"
#include "Assemblys/Modules/Main/View/MainViewController.h"
#include "BenchSupport.h"
#include "Common/Coordinators/BaseCoordinator.h"
#include "Common/Coordinators/CoordinatorAssemblyBuild.h"
#include "Common/Services/OrderRows.h"
#include "Common/Services/SharedList.h"
#include "Common/Services/UploadServiceAssembly.h"
#include "Core/Settings.h"
#include "Dispatch/MainRunLoop.h"
#include "OrderReplies.h"
#include "UIKit/UIWindow.h"

namespace {

constexpr int orderCount = 500;
constexpr int changedOrders = 10;
constexpr int previewImages = 4;
constexpr int refreshesPerRun = 20;
constexpr double goalRatio = 2;

// The list service's order list, refreshed from the two replies in turn by difference, as the service refreshes
// it from the server; the other lists stay empty.
class ReplayedOrders final : public UploadServiceType {
public:
    explicit ReplayedOrders(std::vector<bench::OrderReply> replies)
        : replies_(std::move(replies)) {
        rows_.replace(orderRows(replies_[0]));
    }

    std::vector<OrdersPackModel> ordersPack() const override { return rows_.snapshot(); }
    void refreshOrdersPack(const Resolve& resolve, const Reject&) override {
        next_ ^= 1;
        resolve(rows_.refresh(orderRows(replies_[next_]), std::equal_to<>()));
    }

    std::vector<UploadSettingsModel> uploadItems() const override { return {}; }
    std::vector<CreatedPacksModel> createdPacks() const override { return {}; }
    std::vector<WallpaperModel> wallpaperOrdersInfo() const override { return {}; }
    std::vector<std::shared_ptr<EnhanceOrdersImages>> enhanceOrders() const override { return {}; }
    void buildOrdersPack() override {}
    void buildUploadItems() override {}
    void ensureLoaded() override {}
    void buildWallpaperOrders() override {}
    void refreshWallpaperOrders(const Resolve&, const Reject&) override {}
    void buildEnhanceOrders() override {}
    void refreshEnhanceOrders(const Resolve&, const Reject&) override {}

private:
    std::vector<bench::OrderReply> replies_;
    SharedList<OrdersPackModel> rows_;
    std::size_t next_ = 0;
};

class StageCoordinator final : public BaseCoordinator {
public:
    using BaseCoordinator::BaseCoordinator;
};

}  // namespace

int main() {
    platform::Settings::shared().override("resources-dir", ORVELLE_RESOURCE_BUNDLE);
    const auto replies = bench::orderReplies(orderCount, changedOrders, previewImages);

    // The reference: the bare difference of the list service.
    SharedList<OrdersPackModel> bare;
    bare.replace(orderRows(replies[0]));
    std::size_t next = 1;
    int bareChanges = 0;
    const auto bareTime = bench::medianTime(15, [&] {
        for (int index = 0; index < refreshesPerRun; ++index, next ^= 1) {
            bareChanges += bare.refresh(orderRows(replies[next]), std::equal_to<>()) ? 1 : 0;
        }
    });

    // The subject: the order list on screen over the same refreshes.
    auto container = std::make_shared<DependencyContainer>(std::make_shared<AssemblyFactory>());
    container->apply<UploadServiceAssembly>();
    container->apply<MainAssembly>();
    const auto service = container->shared<UploadServiceType>([&] { return std::make_shared<ReplayedOrders>(replies); });
    const auto coordinator = buildFlowCoordinator<StageCoordinator>(container);
    const auto module = container->resolve<MainAssembly>().build(coordinator);
    coordinator->router()->setRootModule(module, true);
    const auto window = std::make_shared<UIWindow>();
    window->setRootViewController(coordinator->toPresent());
    window->makeKeyAndVisible();
    window->layoutIfNeeded();
    platform::MainRunLoop::drain();
    const auto screen = std::dynamic_pointer_cast<MainViewController>(module.view);
    int screenChanges = 0;
    const auto screenTime = bench::medianTime(15, [&] {
        for (int index = 0; index < refreshesPerRun; ++index) {
            bool changed = false;
            service->refreshOrdersPack([&](bool value) { changed = value; }, [](const platform::Error&) {});
            screenChanges += changed ? 1 : 0;
            screen->output->ordersLoaded(changed);
            window->layoutIfNeeded();
        }
    });

    if (bareChanges == 0 || screenChanges == 0 || screen->tableView->visibleCells().empty()) {
        std::fprintf(stderr, "the refreshes changed nothing or the table showed no rows\n");
        return 1;
    }
    const auto perScreen = screenTime / refreshesPerRun;
    const auto perBare = bareTime / refreshesPerRun;
    char goal[64];
    std::snprintf(goal, sizeof goal, "at most %.0f", goalRatio);
    bench::report("Order list of 500 orders, reply with 10 changed orders (time per refresh)",
                  "refresh and the table's update", perScreen, "bare difference of the list service", perBare,
                  "screen / bare", perScreen / perBare, goal);
    return 0;
}
