/*
 * Builds the search screen by giving its view controller, interactor, router and presenter types
 * to the shared module helper. The callback passed along sets the presenter's image service,
 * resolved from this assembly's container, so the presenter never has to know the container.
 */
#include "Assemblys/Modules/SearchAI/SearchAIAssembly.h"

#include "Assemblys/Modules/SearchAI/SearchAIInteractor.h"
#include "Assemblys/Modules/SearchAI/SearchAIPresenter.h"
#include "Assemblys/Modules/SearchAI/SearchAIRouter.h"
#include "Assemblys/Modules/SearchAI/View/SearchAIViewController.h"
#include "Common/DI/DependencyContainer.h"
#include "Common/Modules/ModuleAssembly.h"
#include "Common/Services/ImageServiceAssembly.h"

Module<SearchAIModuleInput, SearchAIModuleOutput> SearchAIAssembly::build(
    const std::shared_ptr<CoordinatorType>& coordinator) const {
    return assembleModule<SearchAIViewController, SearchAIInteractor, SearchAIRouter, SearchAIPresenter,
                          SearchAIModuleInput, SearchAIModuleOutput>(
        "SearchAI", coordinator, [this](SearchAIPresenter& presenter) {
            presenter.imageService = container->resolve<ImageServiceAssembly>().build();
        });
}
