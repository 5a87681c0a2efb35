/*
 * Stands between the search screen and the network: it runs a search, keeps the results marked
 * safe, hands them to the view, and passes saves and previews on. It must be owned by a
 * shared_ptr, because saveImage calls shared_from_this(), which throws otherwise. The view is held
 * weakly and locked before each use.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assemblys/Modules/SearchAI/SearchAIProtocols.h"
#include "Common/Modules/BasePresenter.h"
#include "Common/Services/ImageServiceType.h"

class SearchAIPresenter final : public BasePresenter<SearchAIInteractorInput, SearchAIRouterProtocol>,
                                public SearchAIModuleInput,
                                public SearchAIModuleOutput,
                                public SearchAIViewOutput,
                                public std::enable_shared_from_this<SearchAIPresenter> {
public:
    using BasePresenter::BasePresenter;

    // In seconds; a search still unanswered by then takes the failure path.
    static constexpr double searchTimeout = 10;

    std::weak_ptr<SearchAIViewInput> view;
    // The kept results of the last search that returned a list.
    std::vector<std::shared_ptr<SearchAIImages>> items;
    std::shared_ptr<ImageServiceType> imageService;

    void viewIsReady() override;
    void search(const std::string& q) override;
    void searchLoaded(const SearchAIResponse& reply) override;
    void saveImage(std::shared_ptr<UIImage> image, std::function<void()> saved) override;
    void openPreview(const std::string& url) override { router->openPreview(url); }
};
