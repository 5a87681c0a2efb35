#pragma once

#include <optional>
#include <string_view>

namespace standin {

// The number N of an upload host "sN.<domain>" (port allowed, letter case ignored), N from 1 to 10 written without
// leading zeros; absent for any other host.
std::optional<int> uploadHostNumber(std::string_view host, std::string_view domain);

}  // namespace standin
