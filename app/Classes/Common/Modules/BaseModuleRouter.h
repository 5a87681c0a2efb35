#pragma once

#include <memory>
#include <utility>

#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/DependencyContainer.h"
#include "Common/DI/Presentable.h"

// The base of every module router XxxRouter, which also adopts its XxxRouterProtocol (refining AlertRoutable). It
// holds the flow's coordinator weakly and the container through which it builds the modules it opens.
//
// A route that opens another module is written with one of the route helpers:
//     void UploadSettingsRouter::openUploadSettingsStyles(const std::string& gender, const std::string& orderId) {
//         pushModule<UploadSettingsStylesAssembly>([&](UploadSettingsStylesModuleInput& input) {
//             input.setGender(gender);
//             input.setOrderId(orderId);
//         });
//     }
class BaseModuleRouter : public virtual Presentable {
public:
    BaseModuleRouter(const std::shared_ptr<CoordinatorType>& owner, std::shared_ptr<Resolver> resolver)
        : coordinator_(owner), container_(std::move(resolver)) {}

    std::shared_ptr<CoordinatorType> coordinator() const { return coordinator_.lock(); }
    const std::shared_ptr<Resolver>& container() const { return container_; }

    // The coordinator's controller; none once the coordinator is gone.
    std::shared_ptr<UIViewController> toPresent() const override {
        const auto owner = coordinator();
        return owner ? owner->toPresent() : nullptr;
    }

protected:
    // Leaves the next module's input as its assembly made it.
    struct KeepInput {
        template <class Input>
        void operator()(Input&) const {}
    };

    // Pushes the next module (animated) on the flow's router.
    template <class NextAssembly, class WriteInput = KeepInput>
    void pushModule(WriteInput writeInput = {}, bool hideBottomBar = false) {
        openModule<NextAssembly>(writeInput, [hideBottomBar](RouterType& router, const Presentable& module) {
            router.push(module, hideBottomBar);
        });
    }

    // Presents the next module (animated) in the given style on the flow's router.
    template <class NextAssembly, class WriteInput = KeepInput>
    void presentModule(UIModalPresentationStyle style, WriteInput writeInput = {}) {
        openModule<NextAssembly>(writeInput, [style](RouterType& router, const Presentable& module) {
            router.present(module, style);
        });
    }

    // Makes the next module the root of the flow's stack.
    template <class NextAssembly, class WriteInput = KeepInput>
    void setRootModule(bool hideBar, WriteInput writeInput = {}) {
        openModule<NextAssembly>(writeInput, [hideBar](RouterType& router, const Presentable& module) {
            router.setRootModule(module, hideBar);
        });
    }

    // Takes the top screen off the flow's stack (animated); nothing once the coordinator is gone.
    void popModule() {
        if (const auto owner = coordinator()) owner->router()->popModule(true);
    }

    // The steps of every route, in this order: find the next module's assembly (stopping the app when it is not
    // registered), stop when the coordinator is gone, build the module for the coordinator, write the route's values
    // into the module's input, show it through the coordinator's router.
    template <class NextAssembly, class WriteInput, class Show>
    void openModule(WriteInput& writeInput, const Show& show) {
        auto assembly = container_->template resolve<NextAssembly>();
        const auto owner = coordinator();
        if (!owner) return;
        const auto module = assembly.build(owner);
        writeInput(*module.input);
        show(*owner->router(), module);
    }

private:
    std::weak_ptr<CoordinatorType> coordinator_;
    std::shared_ptr<Resolver> container_;
};
