#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The field types of the reply models: each is absent until its key arrives with its JSON type.
using MappedText = std::optional<std::string>;
using MappedInteger = std::optional<std::int64_t>;
using MappedBoolean = std::optional<bool>;
template <class Model>
using MappedList = std::optional<std::vector<std::shared_ptr<Model>>>;
// A JSON object whose values are models, keyed by text.
template <class Model>
using MappedMap = std::optional<std::map<std::string, std::shared_ptr<Model>>>;
