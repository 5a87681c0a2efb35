#pragma once

#include <memory>

#include "Common/DI/Assembly.h"
#include "Common/DI/DependencyContainer.h"
#include "Common/Services/UploadService.h"

class UploadServiceAssembly : public Assembly {
public:
    using Assembly::Assembly;

    // The one service of the container, made with empty lists on the first request and shared by every caller.
    std::shared_ptr<UploadServiceType> build() const {
        return container->shared<UploadServiceType>([] { return std::make_shared<UploadService>(); });
    }
};
