#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "Common/DI/AssemblyFactory.h"
#include "Common/DI/ObjectKey.h"

// All composition goes through one container: a registry of assembly types and a store of the few objects that are
// shared rather than made anew on each request.
class DependencyContainer : public std::enable_shared_from_this<DependencyContainer> {
public:
    explicit DependencyContainer(std::shared_ptr<AssemblyFactory> assemblyFactory)
        : assemblyFactory_(std::move(assemblyFactory)) {}

    template <class AssemblyType>
    void apply() {
        assemblyFactory_->apply(ObjectKey::of<AssemblyType>());
    }

    // Looks the assembly type up (stopping the app when it was never applied) and makes it with this container.
    template <class AssemblyType>
    AssemblyType resolve(std::optional<std::string> name = std::nullopt) {
        assemblyFactory_->requireAssembly(ObjectKey::of<AssemblyType>(std::move(name)));
        return AssemblyType(shared_from_this());
    }

    // The shared object stored under the type Shared, made by `make` and stored on the first request. Safe to call
    // from several threads: the object is made once.
    template <class Shared>
    std::shared_ptr<Shared> shared(const std::function<std::shared_ptr<Shared>()>& make) {
        const auto key = ObjectKey::of<Shared>();
        std::lock_guard lock(strongBoxMutex_);
        auto& stored = strongBoxHolder_[key];
        if (!stored.has_value()) stored = make();
        return std::any_cast<std::shared_ptr<Shared>>(stored);
    }

private:
    std::shared_ptr<AssemblyFactory> assemblyFactory_;
    std::mutex strongBoxMutex_;
    std::map<ObjectKey, std::any> strongBoxHolder_;
};

// Coordinators and module routers see the container only through the operations of a resolver.
using Resolver = DependencyContainer;
