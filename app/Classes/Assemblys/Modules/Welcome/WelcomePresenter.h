#pragma once

#include <memory>

#include "Assemblys/Modules/Welcome/WelcomeProtocols.h"
#include "Common/Modules/BasePresenter.h"
#include "Common/Services/AppConfigServiceType.h"

class WelcomePresenter final : public BasePresenter<WelcomeInteractorInput, WelcomeRouterProtocol>,
                               public WelcomeViewOutput,
                               public WelcomeModuleInput,
                               public WelcomeModuleOutput {
public:
    using BasePresenter::BasePresenter;

    std::weak_ptr<WelcomeViewInput> view;
    std::shared_ptr<AppConfigServiceType> config;

    // The one-time install notice: the maker's site page, loaded once in the app's life. The flag is set as soon as
    // the load has started, whatever its outcome, so the notice is never sent twice.
    void sendInstallPing() override;
    void viewIsReady() override;
    void didTapContinue() override;
};
