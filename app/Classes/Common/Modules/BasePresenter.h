#pragma once

#include <memory>

// The base of every module presenter: its interactor and its router, set once. A presenter XxxPresenter derives from
// BasePresenter<XxxInteractorInput, XxxRouterProtocol> and adds `view` (a weak XxxViewInput) and the module's own
// services and state.
template <class InteractorInput, class RouterProtocol>
class BasePresenter {
public:
    BasePresenter(std::shared_ptr<InteractorInput> moduleInteractor, std::shared_ptr<RouterProtocol> moduleRouter)
        : interactor(std::move(moduleInteractor)), router(std::move(moduleRouter)) {}
    virtual ~BasePresenter() = default;

    const std::shared_ptr<InteractorInput> interactor;
    const std::shared_ptr<RouterProtocol> router;
};
