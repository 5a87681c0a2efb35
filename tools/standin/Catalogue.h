#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace standin {

// The gender and style options of an avatar order, named in English, German, Spanish or French (English for any
// other language).
namespace catalogue {

nlohmann::json genders(std::string_view lang);
// The styles of "men" or "female"; an empty list for any other gender. Pictures are addressed from `origin`.
nlohmann::json categories(std::string_view gender, std::string_view lang, const std::string &origin);
// The English name of a style, absent for an unknown id.
std::optional<std::string> styleName(std::string_view categoryId);
bool isOrderGender(std::string_view gender);

}  // namespace catalogue
}  // namespace standin
