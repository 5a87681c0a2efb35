/*
 * Declares the presenter that owns the card list and acts as the view's output and as the module's
 * input and output.
 */
#pragma once

#include <memory>
#include <vector>

#include "Assemblys/Modules/WelcomeMasterpiece/WelcomeMasterpieceProtocols.h"
#include "Common/Modules/BasePresenter.h"

class WelcomeMasterpiecePresenter final
    : public BasePresenter<WelcomeMasterpieceInteractorInput, WelcomeMasterpieceRouterProtocol>,
      public WelcomeMasterpieceViewOutput,
      public WelcomeMasterpieceModuleInput,
      public WelcomeMasterpieceModuleOutput {
public:
    using BasePresenter::BasePresenter;

    /* Weak because the view holds its output strongly; a shared pointer here would keep both
       alive. */
    std::weak_ptr<WelcomeMasterpieceViewInput> view;
    /* Empty until viewIsReady fills it. */
    std::vector<WelcomeMasterpieceItem> items;

    void viewIsReady() override;
    void didTapContinue() override;
    /* Refers to the presenter's own list, so the result must not outlive the presenter. */
    const std::vector<WelcomeMasterpieceItem>& cards() const override { return items; }
};
