#pragma once

#include <mutex>
#include <set>

#include "Common/DI/ObjectKey.h"

// The registry of assembly types. Registration happens once, while the container is built; lookups prove that the
// type asked for was registered and stop the app when it was not, which is a fault of the app's own code.
class AssemblyFactory {
public:
    // Registers the assembly type of `key`; registering it again changes nothing.
    void apply(const ObjectKey& key);
    // Stops the app when `key` was never registered.
    void requireAssembly(const ObjectKey& key) const;

private:
    mutable std::mutex mutex_;
    std::set<ObjectKey> assemblyCollection_;
};
