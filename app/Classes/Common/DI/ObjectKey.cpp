/*
 * Turns a type's runtime name into readable text, for use in messages.
 */
#include "Common/DI/ObjectKey.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string ObjectKey::typeName() const {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free has to release it.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(objectType.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(objectType.name());
}
