#pragma once

#include <memory>

#include "Common/DI/Assembly.h"
#include "Common/DI/DependencyContainer.h"
#include "Common/Services/AppConfigServiceAssembly.h"
#include "Common/Services/ImageService.h"

class ImageServiceAssembly : public Assembly {
public:
    using Assembly::Assembly;

    // A new service at every request, with a config service of its own.
    std::shared_ptr<ImageServiceType> build() const {
        return std::make_shared<ImageService>(container->resolve<AppConfigServiceAssembly>().build());
    }
};
