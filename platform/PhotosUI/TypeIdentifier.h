#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::detail {

inline constexpr std::string_view imageType = "public.image";
inline constexpr std::string_view dataType = "public.data";

// The type of a file's contents, judged by its extension (any letter case) as the platform does: "public.jpeg",
// "public.png", "org.webmproject.webp", "public.heic" or "com.compuserve.gif" for images, "public.data" for the rest.
std::string typeIdentifierOfFile(const std::filesystem::path& file);

// True when `type` is `parent` or a kind of it: every image type is a kind of "public.image", every type one of
// "public.data".
bool typeConforms(std::string_view type, std::string_view parent);

}  // namespace platform::detail
