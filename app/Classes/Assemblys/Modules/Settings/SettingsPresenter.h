#pragma once

#include <memory>

#include "Assemblys/Modules/Settings/SettingsProtocols.h"
#include "Common/Modules/BasePresenter.h"

// Opens the maker's terms-of-use and privacy-policy pages in the system browser; the sheet stays underneath.
class SettingsPresenter final : public BasePresenter<SettingsInteractorInput, SettingsRouterProtocol>,
                                public SettingsViewOutput,
                                public SettingsModuleInput,
                                public SettingsModuleOutput {
public:
    using BasePresenter::BasePresenter;

    std::weak_ptr<SettingsViewInput> view;

    void viewIsReady() override;
    void didTapTerms() override;
    void didTapPrivacy() override;
};
