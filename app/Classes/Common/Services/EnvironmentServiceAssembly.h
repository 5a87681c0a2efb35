/*
 * Makes a new EnvironmentService at each build, with apiURL empty until a caller sets it.
 */
#pragma once

#include <memory>

#include "Common/DI/Assembly.h"
#include "Common/Services/EnvironmentService.h"

class EnvironmentServiceAssembly : public Assembly {
public:
    using Assembly::Assembly;

    std::shared_ptr<EnvironmentService> build() const { return std::make_shared<EnvironmentService>(); }
};
