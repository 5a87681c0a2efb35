#include "Assemblys/Modules/SearchAI/SearchAIPresenter.h"

#include "Common/Modules/SaveImageToLibrary.h"
#include "Common/Network/MapResponse.h"
#include "Common/Network/Providers.h"
#include "UIKit/UIViewController.h"

void SearchAIPresenter::viewIsReady() {
    const auto shown = view.lock();
    if (!shown) return;
    if (const auto controller = std::dynamic_pointer_cast<UIViewController>(shown)) controller->setTitle("SearchAI");
    shown->setGridHidden(true);
}

// A failed search (no answer in time, a status outside 200-299, a reply that does not map) only takes the progress
// away: the results of the last search stay.
void SearchAIPresenter::search(const std::string& q) {
    if (const auto shown = view.lock()) shown->showProgress();
    Promise<std::shared_ptr<SearchAIResponse>>(
        performRequest<SearchAIResponse>(apiProvider(), ServerAPI::searchAI(SearchAIRequest{q})))
        .timeout(searchTimeout)
        .then([presenter = weak_from_this()](const std::shared_ptr<SearchAIResponse>& reply) {
            if (const auto self = presenter.lock()) self->searchLoaded(*reply);
        })
        .catch_([screen = view](const platform::Error&) {
            if (const auto shown = screen.lock()) shown->hideProgress();
        });
}

// Only results marked safe are kept: a sensitive mark and a missing one are both left out.
void SearchAIPresenter::searchLoaded(const SearchAIResponse& reply) {
    const auto shown = view.lock();
    if (shown) shown->hideProgress();
    if (!reply.images) return;
    items.clear();
    for (const auto& image : *reply.images) {
        if (image && image->nsfw == false) items.push_back(image);
    }
    if (!shown) return;
    shown->reloadGrid(items);
    shown->setGridHidden(reply.images->empty());
}

void SearchAIPresenter::saveImage(std::shared_ptr<UIImage> image, std::function<void()> saved) {
    saveImageToLibrary(shared_from_this(), std::move(image), std::move(saved));
}
