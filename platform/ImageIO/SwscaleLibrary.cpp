/*
 * Wraps loadOnce in a plain function returning the library or an Error.
 */
#include "ImageIO/SwscaleLibrary.h"

namespace platform::detail {

std::variant<const Swscale*, Error> loadSwscale() { return loadOnce<Swscale>(); }

}  // namespace platform::detail
