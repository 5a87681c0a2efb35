/*
 * Declares the presenter that takes the video screen's events and also stands as the module's
 * input and output.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/WelcomeVideo/WelcomeVideoProtocols.h"
#include "Common/Modules/BasePresenter.h"

class WelcomeVideoPresenter final : public BasePresenter<WelcomeVideoInteractorInput, WelcomeVideoRouterProtocol>,
                                    public WelcomeVideoViewOutput,
                                    public WelcomeVideoModuleInput,
                                    public WelcomeVideoModuleOutput {
public:
    using BasePresenter::BasePresenter;

    /* Weak, so the presenter does not keep the screen alive; it is locked before use and may be
       gone. */
    std::weak_ptr<WelcomeVideoViewInput> view;

    void viewIsReady() override;
    void didFinishVideo() override;
};
