/*
 * Declares the builder of the search module, which returns it typed by its input and output
 * protocols alone.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/SearchAI/SearchAIProtocols.h"
#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Assembly.h"
#include "Common/DI/Module.h"

class SearchAIAssembly : public Assembly {
public:
    using Assembly::Assembly;

    Module<SearchAIModuleInput, SearchAIModuleOutput> build(const std::shared_ptr<CoordinatorType>& coordinator) const;
};
