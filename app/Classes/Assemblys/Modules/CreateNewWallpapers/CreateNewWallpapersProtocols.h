#pragma once

#include <memory>
#include <string>

#include "Common/DI/ModuleOutput.h"
#include "Common/Modules/AlertRoutable.h"
#include "Common/Network/ImageToolReplyModels.h"
#include "Promises/Promise.h"

// The prompt screen of the Wallpapers tab: a prompt becomes a wallpaper order of ten images on the maker's server,
// whose waiting screen follows.

class CreateNewWallpapersModuleInput {
public:
    virtual ~CreateNewWallpapersModuleInput() = default;
};

class CreateNewWallpapersModuleOutput : public ModuleOutput {};

class CreateNewWallpapersViewInput {
public:
    virtual ~CreateNewWallpapersViewInput() = default;
    // The creation stopped on this screen: the progress goes, the prompt stays.
    virtual void hideProgress() = 0;
};

class CreateNewWallpapersViewOutput {
public:
    virtual ~CreateNewWallpapersViewOutput() = default;
    virtual Promise<std::shared_ptr<CreateNewWallpaperResponse>> createWallpaper(const std::string& prompt) = 0;
    virtual void wallpaperCreated(const CreateNewWallpaperResponse& reply) = 0;
    virtual Promise<std::shared_ptr<WallpaperOrderInfoResponse>> loadWallpaperInfo(const std::string& text2imgId) = 0;
    virtual void wallpaperInfoLoaded(const WallpaperOrderInfoResponse& reply) = 0;
    virtual void close() = 0;
};

class CreateNewWallpapersInteractorInput {
public:
    virtual ~CreateNewWallpapersInteractorInput() = default;
};

class CreateNewWallpapersRouterProtocol : public virtual AlertRoutable {
public:
    virtual void openGenerationTime(std::shared_ptr<WallpaperOrderInfo> order) = 0;
    // Back to the wallpaper list.
    virtual void close() = 0;
};
