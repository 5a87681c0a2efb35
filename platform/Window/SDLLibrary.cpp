/*
 * Gives access to SDL through the shared loadOnce<SDLLibrary>().
 */
#include "Window/SDLLibrary.h"

namespace platform::detail {

std::variant<const SDLLibrary*, Error> loadSDL() { return loadOnce<SDLLibrary>(); }

}  // namespace platform::detail
