#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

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

    // Looks the assembly type up, by itself or under a name (stopping the app when it was never applied), and makes
    // it with this container.
    template <class AssemblyType>
    AssemblyType resolve() {
        assemblyFactory_->requireAssembly(ObjectKey::of<AssemblyType>());
        return AssemblyType(shared_from_this());
    }
    template <class AssemblyType>
    AssemblyType resolve(std::string name) {
        assemblyFactory_->requireAssembly(ObjectKey::of<AssemblyType>(std::move(name)));
        return AssemblyType(shared_from_this());
    }

    // The shared object stored under the type Shared, made by `make` on the first request and stored. `make` runs
    // outside the store's lock, so it may resolve other shared objects; when several threads make the object at
    // once, the first one stored is kept and every caller gets it.
    template <class Shared>
    std::shared_ptr<Shared> shared(const std::function<std::shared_ptr<Shared>()>& make) {
        const auto key = ObjectKey::of<Shared>();
        {
            std::lock_guard lock(strongBoxMutex_);
            if (const auto stored = strongBoxHolder_.find(key); stored != strongBoxHolder_.end()) {
                return std::any_cast<std::shared_ptr<Shared>>(stored->second);
            }
        }
        auto made = make();
        std::lock_guard lock(strongBoxMutex_);
        const auto stored = strongBoxHolder_.try_emplace(key, std::move(made)).first;
        return std::any_cast<std::shared_ptr<Shared>>(stored->second);
    }

private:
    std::shared_ptr<AssemblyFactory> assemblyFactory_;
    std::mutex strongBoxMutex_;
    std::map<ObjectKey, std::any> strongBoxHolder_;
};

// Coordinators and module routers see the container only through the operations of a resolver.
using Resolver = DependencyContainer;
