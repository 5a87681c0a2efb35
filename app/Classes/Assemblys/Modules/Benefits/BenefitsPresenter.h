/*
 * Stands between the benefits view and its router: readiness sets the title, and the close tap
 * ends the onboarding.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/Benefits/BenefitsProtocols.h"
#include "Common/Modules/BasePresenter.h"

class BenefitsPresenter final : public BasePresenter<BenefitsInteractorInput, BenefitsRouterProtocol>,
                                public BenefitsViewOutput,
                                public BenefitsModuleInput,
                                public BenefitsModuleOutput {
public:
    using BasePresenter::BasePresenter;

    /* Weak because the view controller owns its output through a shared pointer, and a strong
       pointer back would form a cycle. */
    std::weak_ptr<BenefitsViewInput> view;

    void viewIsReady() override;
    void didTapClose() override { router->finishOnboarding(); }
};
