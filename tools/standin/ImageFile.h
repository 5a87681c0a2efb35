/*
 * Pairs the encoded bytes of a picture, which may include zeros, with their content type.
 */
#pragma once

#include <string>
#include <string_view>

namespace standin {

enum class ImageFormat { jpeg, png };

struct ImageFile {
    std::string bytes;
    std::string contentType;
};

std::string_view contentTypeOf(ImageFormat format);
std::string_view extensionOf(ImageFormat format);

}  // namespace standin
