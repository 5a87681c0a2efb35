#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Common/DI/ModuleOutput.h"
#include "Common/Modules/AlertRoutable.h"
#include "Common/Network/ImageToolReplyModels.h"
#include "Common/Network/OrderReplyModels.h"

// The routes that open the waiting screen write the order it shows, before pushing it.
class GenerationTimeModuleInput {
public:
    virtual ~GenerationTimeModuleInput() = default;
    virtual void setOrderInfo(std::shared_ptr<OrdersInfo> order) = 0;
    // Also makes the screen the wallpaper variant.
    virtual void setWallpaperOrderInfo(std::shared_ptr<WallpaperOrderInfo> order) = 0;
};

class GenerationTimeModuleOutput : public ModuleOutput {};

class GenerationTimeViewInput {
public:
    virtual ~GenerationTimeViewInput() = default;
    virtual void setScreenTitle(const std::string& title) = 0;
    virtual void showLeftTime(const std::string& text) = 0;
    virtual void showPeriod(std::int64_t minutes) = 0;
    virtual void showSubtitle(const std::string& text) = 0;
};

class GenerationTimeViewOutput {
public:
    virtual ~GenerationTimeViewOutput() = default;
    virtual void viewIsReady() = 0;
    virtual void didTapHide() = 0;
};

class GenerationTimeInteractorInput {
public:
    virtual ~GenerationTimeInteractorInput() = default;
};

class GenerationTimeRouterProtocol : public virtual AlertRoutable {
public:
    // Back to the root screen of the tab the waiting screen was pushed in, leaving every screen above it.
    virtual void popToTabRoot() = 0;
};
