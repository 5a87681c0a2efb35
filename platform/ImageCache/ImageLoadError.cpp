/*
 * Turns an image load error into one English sentence, chosen by its kind and completed with the
 * URL, status or transport error.
 */
#include "ImageCache/ImageLoadOptions.h"

std::string ImageLoadError::description() const {
    switch (kind) {
        case Kind::noURL: return "No image URL was given";
        case Kind::badStatus: return "The image at " + url + " answered with status " + std::to_string(statusCode);
        case Kind::transport:
            return "The image at " + url + " could not be loaded: " + (transport ? transport->description() : "");
        case Kind::undecodable: return "The data at " + url + " is not an image";
        case Kind::cancelled: return "The load of " + url + " was cancelled";
    }
    // Reached only if kind holds a value outside the cases above.
    return "Unknown image load error";
}
