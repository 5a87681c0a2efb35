/*
 * Supplies a small but complete module for the frame's tests. A tap goes from the controller
 * through its output to the presenter, which asks the interactor for the genders and answers
 * through the view, or through the router when the request fails. The controller owns the
 * presenter, and the presenter refers back to it weakly. registerFrameTestStoryboard has to run
 * before a module is built, and a greeting has to be set before the view loads, because
 * viewIsReady shows it once.
 */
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
#include "Common/Network/MapResponse.h"
#include "Common/Network/OrderReplyModels.h"
#include "Common/Network/Providers.h"
#include "UIKit/UIButton.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIStoryboard.h"

// A module written the way the app's modules are, to exercise the frame: its view shows a greeting that its route
// hands on to the next module of the same kind, and its "Send" button asks the maker's server for the genders
// through the shared client, showing how many came, or the frame's alert when the request fails.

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
    virtual void didTapSend() = 0;
};

class FrameTestInteractorInput {
public:
    virtual ~FrameTestInteractorInput() = default;
    virtual Promise<std::shared_ptr<GendersResponse>> loadGenders() = 0;
};

class FrameTestRouterProtocol : public virtual AlertRoutable {
public:
    virtual void openNext(const std::string& greeting) = 0;
};

class FrameTestViewController final : public UIViewController, public FrameTestViewInput {
public:
    // className drops the part up to the dot, which leaves "FrameTestViewController", the
    // identifier its scene is registered under.
    NS_RUNTIME_NAME("Orvelle.FrameTestViewController")

    std::shared_ptr<FrameTestViewOutput> output;
    std::shared_ptr<UILabel> greetingLabel;
    std::shared_ptr<UIButton> sendButton;

    void viewDidLoad() override {
        // The controller owns the button and the button keeps this closure, so a strong capture
        // would be a cycle that keeps the controller alive.
        sendButton->onTap([self = std::weak_ptr(sharedAs<FrameTestViewController>())] {
            if (const auto controller = self.lock()) controller->output->didTapSend();
        });
        // The presenter writes the title and the greeting during this call, so greetingLabel must
        // already be set; the scene's loader does that.
        output->viewIsReady();
    }
    void showGreeting(const std::string& greeting) override { greetingLabel->setText(greeting); }
};

class FrameTestInteractor final : public FrameTestInteractorInput {
public:
    Promise<std::shared_ptr<GendersResponse>> loadGenders() override {
        // The language is fixed, and the alert screen's test reads it back as the request's "lang"
        // value.
        return Promise<std::shared_ptr<GendersResponse>>(
            performRequest<GendersResponse>(apiProvider(), ServerAPI::gender(LoadGenderRequest{"en"})));
    }
};

// Declared ahead because the router's openNext names the assembly while the assembly names the
// router; openNext is therefore defined below both.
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

    // Weak because the controller holds the presenter through its output; a strong pointer here
    // would keep both alive for good.
    std::weak_ptr<FrameTestViewInput> view;
    // Shown as it stands when nobody calls setGreeting before the view loads.
    std::string greeting = "unset";
    // Written by the assembly's closure, so a test can tell that the closure ran on this
    // presenter.
    std::string service;

    void setGreeting(std::string text) override { greeting = std::move(text); }

    void viewIsReady() override {
        // FrameTestViewInput has no title, hence the cast to the controller behind it. The pointer
        // is used unchecked because the controller itself makes this call and so is alive.
        const auto controller = std::dynamic_pointer_cast<UIViewController>(view.lock());
        controller->setTitle("FrameTest");
        view.lock()->showGreeting(greeting);
    }

    void didTapSend() override {
        // Both continuations hold weak pointers and not the presenter, so a reply that comes after
        // the screen has gone shows nothing.
        interactor->loadGenders()
            .then([view = view](const std::shared_ptr<GendersResponse>& reply) {
                // A reply without the list is no failure: it shows "0 genders".
                const auto count = reply->genders ? reply->genders->size() : 0;
                if (const auto shown = view.lock()) shown->showGreeting(std::to_string(count) + " genders");
            })
            .catch_([router = std::weak_ptr(router)](const platform::Error& error) {
                if (const auto shown = router.lock()) shown->showAlert("Request failed", error.description());
            });
    }
};

class FrameTestAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    Module<FrameTestModuleInput, FrameTestModuleOutput> build(
        const std::shared_ptr<CoordinatorType>& coordinator) const {
        // "FrameTest" is also the storyboard name used in registerFrameTestStoryboard; the two
        // must stay the same.
        return assembleModule<FrameTestViewController, FrameTestInteractor, FrameTestRouter, FrameTestPresenter,
                              FrameTestModuleInput, FrameTestModuleOutput>(
            "FrameTest", coordinator, [](FrameTestPresenter& presenter) { presenter.service = "resolved"; });
    }
};

inline void FrameTestRouter::openNext(const std::string& greeting) {
    // The closure holds the greeting by reference, so it must run before this call returns.
    pushModule<FrameTestAssembly>([&](FrameTestModuleInput& input) { input.setGreeting(greeting); });
}

// The module's storyboard: its one scene, under the controller's bare class name.
inline void registerFrameTestStoryboard() {
    registerScene<FrameTestViewController>(
        "FrameTest", [](FrameTestViewController& self, platform::InterfaceBuilder& builder) {
            auto view = builder.make<UIView>();
            // The outlets are stored in the controller while its view is being built, so
            // viewDidLoad can rely on them.
            self.greetingLabel = builder.makeOutlet<UILabel>("greetingLabel", CGRect(20, 120, 350, 30));
            self.sendButton = builder.makeOutlet<UIButton>("sendButton", CGRect(20, 200, 200, 44));
            self.sendButton->setTitle("Send", UIControl::State::normal);
            view->addSubview(self.greetingLabel);
            view->addSubview(self.sendButton);
            return view;
        });
}
