/*
 * Sits between the onboarding screen and its router: view events come in through the output
 * interface, and the tap that ends the flow goes out to the router.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/BlackOnboard/BlackOnboardProtocols.h"
#include "Common/Modules/BasePresenter.h"

class BlackOnboardPresenter final
    : public BasePresenter<BlackOnboardInteractorInput, BlackOnboardRouterProtocol>,
      public BlackOnboardViewOutput,
      public BlackOnboardModuleInput,
      public BlackOnboardModuleOutput {
public:
    using BasePresenter::BasePresenter;

    /* Weak because the screen owns its output, so a strong pointer back would keep both alive. */
    std::weak_ptr<BlackOnboardViewInput> view;

    void viewIsReady() override;
    void didTapContinue() override;
};
