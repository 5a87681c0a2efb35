/*
 * Maps file extensions to type identifiers and decides whether one type counts as another. A
 * single table serves both questions, so a new row there also makes its type conform to the image
 * type.
 */
#include "PhotosUI/TypeIdentifier.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace platform::detail {
namespace {
constexpr std::pair<std::string_view, std::string_view> imageTypesByExtension[] = {
    {".jpg", "public.jpeg"},
    {".jpeg", "public.jpeg"},
    {".png", "public.png"},
    {".webp", "org.webmproject.webp"},
    {".heic", "public.heic"},
    {".gif", "com.compuserve.gif"},
};

bool isImageType(std::string_view type) {
    return std::any_of(std::begin(imageTypesByExtension), std::end(imageTypesByExtension),
                       [&](const auto& entry) { return entry.second == type; });
}
}  // namespace

std::string typeIdentifierOfFile(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold. "a.JPG" becomes ".jpg" and matches "public.jpeg".
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    for (const auto& [known, type] : imageTypesByExtension) {
        if (extension == known) return std::string(type);
    }
    return std::string(dataType);
}

// "public.jpeg" conforms to "public.image" through the table, while "public.data" does not. With
// dataType as parent, even an unlisted type conforms.
bool typeConforms(std::string_view type, std::string_view parent) {
    return type == parent || parent == dataType || (parent == imageType && isImageType(type));
}

}  // namespace platform::detail
