/*
 * Guards one set of keys with a mutex, for registration and lookup alike.
 */
#include "Common/DI/AssemblyFactory.h"

#include "Core/FatalError.h"

void AssemblyFactory::apply(const ObjectKey& key) {
    std::lock_guard lock(mutex_);
    assemblyCollection_.insert(key);
}

void AssemblyFactory::requireAssembly(const ObjectKey& key) const {
    {
        // The lock ends with this block, so fatalError runs without it.
        std::lock_guard lock(mutex_);
        if (assemblyCollection_.contains(key)) return;
    }
    fatalError("Assemblay '" + key.typeName() + "' has't been registered, use 'apply( _:)' method");
}
