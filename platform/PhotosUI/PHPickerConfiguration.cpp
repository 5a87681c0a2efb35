/*
 * Builds the images filter from the shared image type and answers admission queries through
 * typeConforms.
 */
#include "PhotosUI/PHPickerConfiguration.h"

#include "PhotosUI/TypeIdentifier.h"

PHPickerFilter PHPickerFilter::images() { return PHPickerFilter(std::string(platform::detail::imageType)); }

bool PHPickerFilter::admits(std::string_view typeIdentifier) const {
    return platform::detail::typeConforms(typeIdentifier, conformingTo_);
}
