/*
 * Declares the presenter that takes the screen's events and also stands for the module's input and
 * output.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/AnimatedBenefits/AnimatedBenefitsProtocols.h"
#include "Common/Modules/BasePresenter.h"

class AnimatedBenefitsPresenter final
    : public BasePresenter<AnimatedBenefitsInteractorInput, AnimatedBenefitsRouterProtocol>,
      public AnimatedBenefitsViewOutput,
      public AnimatedBenefitsModuleInput,
      public AnimatedBenefitsModuleOutput {
public:
    using BasePresenter::BasePresenter;

    /* Weak, so the presenter does not keep the screen alive; lock it before each use. */
    std::weak_ptr<AnimatedBenefitsViewInput> view;

    void viewIsReady() override;
    void didTapContinue() override;
};
