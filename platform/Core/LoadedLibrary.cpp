#include "Core/LoadedLibrary.h"

#include <dlfcn.h>

namespace platform {

namespace {
std::string lastLoaderError() {
    const char* reason = dlerror();
    return reason ? reason : "unknown reason";
}
}  // namespace

// Everything is bound at once, so a missing dependency shows here rather than as a crash in the middle of a call; the
// library's symbols are kept out of the global scope, where they could stand in for those of libraries loaded later.
LoadedLibrary::LoadedLibrary(std::string soname)
    : soname_(std::move(soname)), handle_(dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) throw Error(LibraryError{"Cannot load " + soname_ + ": " + lastLoaderError()});
}

void LoadedLibrary::Closer::operator()(void* handle) const { dlclose(handle); }

void* LoadedLibrary::address(const char* name) const {
    dlerror();
    void* found = dlsym(handle_.get(), name);
    if (!found) throw Error(LibraryError{soname_ + " has no function " + name + ": " + lastLoaderError()});
    return found;
}

}  // namespace platform
