#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/DI/ModuleOutput.h"
#include "Common/Modules/AlertRoutable.h"
#include "Common/Network/ImageToolReplyModels.h"
#include "UIKit/UIImage.h"

// The Search AI tab's root: a prompt, a search of the outside gallery, the safe results in a grid to save or preview.

class SearchAIModuleInput {
public:
    virtual ~SearchAIModuleInput() = default;
};

class SearchAIModuleOutput : public ModuleOutput {};

class SearchAIViewInput {
public:
    virtual ~SearchAIViewInput() = default;
    virtual void setGridHidden(bool hidden) = 0;
    // The grid shows these results (the presenter's items) from now on.
    virtual void reloadGrid(std::vector<std::shared_ptr<SearchAIImages>> items) = 0;
    virtual void showProgress() = 0;
    virtual void hideProgress() = 0;
};

class SearchAIViewOutput {
public:
    virtual ~SearchAIViewOutput() = default;
    virtual void viewIsReady() = 0;
    virtual void search(const std::string& q) = 0;
    virtual void searchLoaded(const SearchAIResponse& reply) = 0;
    // `saved` runs once the image is in the photo library.
    virtual void saveImage(std::shared_ptr<UIImage> image, std::function<void()> saved) = 0;
    virtual void openPreview(const std::string& url) = 0;
};

class SearchAIInteractorInput {
public:
    virtual ~SearchAIInteractorInput() = default;
};

class SearchAIRouterProtocol : public virtual AlertRoutable {
public:
    virtual void openPreview(const std::string& url) = 0;
};
