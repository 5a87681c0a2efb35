#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "Core/Error.h"

namespace platform {

// Why a shared library, or a function in it, could not be loaded.
struct LibraryError {
    std::string message;
    std::string description() const { return message; }
};

// A shared library opened while the program runs (dlopen) rather than when it starts, for the large libraries that
// only some uses need; closed when the handle goes. Its functions are looked up by name and typed by the caller from
// the library's own header, so a changed signature fails to compile.
class LoadedLibrary {
public:
    // Throws an Error (LibraryError) naming the library when it cannot be loaded.
    explicit LoadedLibrary(std::string soname);

    // The function `name`, as `Function` (a function pointer type); throws an Error (LibraryError) naming the library
    // and the function when the library has none of that name. ORVELLE_LOADED_FUNCTION spells the usual case.
    template <class Function>
        requires std::is_pointer_v<Function> && std::is_function_v<std::remove_pointer_t<Function>>
    Function function(const char* name) const {
        return reinterpret_cast<Function>(address(name));
    }

private:
    struct Closer {
        void operator()(void* handle) const;
    };

    void* address(const char* name) const;

    std::string soname_;
    std::unique_ptr<void, Closer> handle_;
};

// Loads `Table` (LoadedLibrary members and the functions looked up in them, as ORVELLE_LOADED_FUNCTION declares them)
// on the first call from any thread, once for the process: later calls give the same table, or the same Error when a
// library or function was missing. The table is never unloaded, since objects destroyed as the process ends may still
// call into it.
template <class Table>
std::variant<const Table*, Error> loadOnce() {
    static const std::variant<const Table*, Error> loaded = []() -> std::variant<const Table*, Error> {
        try {
            return new Table();
        } catch (const Error& error) {
            return error;
        }
    }();
    return loaded;
}

}  // namespace platform

// Declares a member `name` of a table of loaded functions, typed from the global function's declaration and looked
// up in the table's LoadedLibrary member `library` (declared before it).
#define ORVELLE_LOADED_FUNCTION(library, name) \
    decltype(&::name) name = (library).function<decltype(&::name)>(#name)
