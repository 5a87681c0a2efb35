#pragma once

#include <memory>
#include <string>

#include "Common/DI/Assembly.h"
#include "Common/DI/DependencyContainer.h"
#include "Common/DI/ModuleOutput.h"
#include "Common/Modules/AlertRoutable.h"
#include "Common/Modules/BaseModuleRouter.h"
#include "Common/Modules/BasePresenter.h"
#include "Common/Modules/ModuleAssembly.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIStoryboard.h"

// A module written the way the app's modules are, to exercise the frame: its view shows a greeting that its route
// hands on to the next module of the same kind.

class FrameTestModuleInput {
public:
    virtual ~FrameTestModuleInput() = default;
    virtual void setGreeting(std::string greeting) = 0;
};

class FrameTestModuleOutput : public ModuleOutput {};

class FrameTestViewInput {
public:
    virtual ~FrameTestViewInput() = default;
    virtual void showGreeting(const std::string& greeting) = 0;
};

class FrameTestViewOutput {
public:
    virtual ~FrameTestViewOutput() = default;
    virtual void viewIsReady() = 0;
};

class FrameTestInteractorInput {
public:
    virtual ~FrameTestInteractorInput() = default;
};

class FrameTestRouterProtocol : public virtual AlertRoutable {
public:
    virtual void openNext(const std::string& greeting) = 0;
};

class FrameTestViewController final : public UIViewController, public FrameTestViewInput {
public:
    NS_RUNTIME_NAME("Orvelle.FrameTestViewController")

    std::shared_ptr<FrameTestViewOutput> output;
    std::shared_ptr<UILabel> greetingLabel;

    void viewDidLoad() override { output->viewIsReady(); }
    void showGreeting(const std::string& greeting) override { greetingLabel->setText(greeting); }
};

class FrameTestInteractor final : public FrameTestInteractorInput {};

class FrameTestAssembly;

class FrameTestRouter final : public BaseModuleRouter, public FrameTestRouterProtocol {
public:
    using BaseModuleRouter::BaseModuleRouter;

    void openNext(const std::string& greeting) override;
};

class FrameTestPresenter final : public BasePresenter<FrameTestInteractorInput, FrameTestRouterProtocol>,
                                 public FrameTestModuleInput,
                                 public FrameTestModuleOutput,
                                 public FrameTestViewOutput {
public:
    using BasePresenter::BasePresenter;

    std::weak_ptr<FrameTestViewInput> view;
    std::string greeting = "unset";
    std::string service;

    void setGreeting(std::string text) override { greeting = std::move(text); }

    void viewIsReady() override {
        const auto controller = std::dynamic_pointer_cast<UIViewController>(view.lock());
        controller->setTitle("FrameTest");
        view.lock()->showGreeting(greeting);
    }
};

class FrameTestAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    Module<FrameTestModuleInput, FrameTestModuleOutput> build(
        const std::shared_ptr<CoordinatorType>& coordinator) const {
        return assembleModule<FrameTestViewController, FrameTestInteractor, FrameTestRouter, FrameTestPresenter,
                              FrameTestModuleInput, FrameTestModuleOutput>(
            "FrameTest", coordinator, [](FrameTestPresenter& presenter) { presenter.service = "resolved"; });
    }
};

inline void FrameTestRouter::openNext(const std::string& greeting) {
    pushModule<FrameTestAssembly>([&](FrameTestModuleInput& input) { input.setGreeting(greeting); });
}

// The module's storyboard: its one scene, under the controller's bare class name.
inline void registerFrameTestStoryboard() {
    UIStoryboard::registerScene<FrameTestViewController>(
        "FrameTest", "FrameTestViewController", [](FrameTestViewController& self, platform::InterfaceBuilder& builder) {
            auto view = builder.make<UIView>();
            self.greetingLabel = builder.makeOutlet<UILabel>("greetingLabel");
            view->addSubview(self.greetingLabel);
            return view;
        });
}
