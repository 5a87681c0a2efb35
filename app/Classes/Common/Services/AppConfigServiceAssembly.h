#pragma once

#include <memory>

#include "Common/DI/Assembly.h"
#include "Common/Services/AppConfigService.h"

class AppConfigServiceAssembly : public Assembly {
public:
    using Assembly::Assembly;

    // A new service at every request; all of them read and write the same store.
    std::shared_ptr<AppConfigServiceType> build() const { return std::make_shared<AppConfigService>(); }
};
