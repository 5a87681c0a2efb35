/*
 * Moves values between a JSON object and the optional fields of a model, one key at a time. A map
 * either reads, with source_ set, or writes, with output_ set, and each operator() picks its
 * branch by isReading. Reading looks the key up with valueAt or one of the stricter lookups built
 * on it, and assigns the field only after the whole value has passed its type check. Writing
 * collects the present fields in one output object, which written copies out once the model's
 * mapping function has run.
 */
#include <limits>

#include "ObjectMapper/JSONMapping.h"
#include "ObjectMapper/JSONNode.h"

using platform::detail::JSONAccess;

// Starts as an empty object and not as null, so a model with no present field is written as {}.
struct JSONMap::Output {
    nlohmann::json object = nlohmann::json::object();
};

namespace {

// The JSON library keeps a parsed non-negative integer as unsigned 64-bit, so the upper bound
// needs its own check: 9223372036854775807 passes, 9223372036854775808 does not and would turn
// negative if converted. A number such as 3.0 is stored as floating point and fails the last test.
bool isInt64(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    }
    return value.is_number_integer();
}

// Reads one scalar field: set when the value under the key passes `accepts`, left as it is otherwise.
template <class Field, class Accepts>
void readScalar(const std::optional<JSONValue>& value, std::optional<Field>& field, Accepts accepts) {
    if (value && accepts(JSONAccess::raw(*value))) field = JSONAccess::raw(*value).template get<Field>();
}

}  // namespace

JSONMap::JSONMap(std::optional<JSONValue> source, std::unique_ptr<Output> output)
    : source_(std::move(source)), output_(std::move(output)) {}

// Defined here because destroying the unique_ptr needs the complete Output type, which the header
// only declares.
JSONMap::~JSONMap() = default;

JSONMap JSONMap::reading(const JSONValue& object) { return JSONMap(object, nullptr); }

JSONMap JSONMap::writing() { return JSONMap(std::nullopt, std::make_unique<Output>()); }

JSONValue JSONMap::written() const { return JSONAccess::owning(output_ ? output_->object : nlohmann::json::object()); }

// For reading maps only, since source_ is dereferenced unchecked. The returned value shares the
// source document and copies nothing out of it.
std::optional<JSONValue> JSONMap::valueAt(std::string_view key) const {
    const auto& object = JSONAccess::raw(*source_);
    const auto found = object.find(key);
    if (found == object.end()) return std::nullopt;
    return JSONAccess::child(*source_, *found);
}

std::optional<JSONValue> JSONMap::objectAt(std::string_view key) const {
    auto value = valueAt(key);
    if (!value || !value->isObject()) return std::nullopt;
    return value;
}

std::optional<std::vector<JSONValue>> JSONMap::objectArrayAt(std::string_view key) const {
    const auto value = valueAt(key);
    if (!value || !JSONAccess::raw(*value).is_array()) return std::nullopt;
    std::vector<JSONValue> objects;
    for (const auto& element : JSONAccess::raw(*value)) {
        // One element that is not an object drops the whole array: [{}, 3] gives nullopt, while []
        // gives an empty vector.
        if (!element.is_object()) return std::nullopt;
        objects.push_back(JSONAccess::child(*value, element));
    }
    return objects;
}

std::optional<std::map<std::string, JSONValue>> JSONMap::objectMapAt(std::string_view key) const {
    const auto value = objectAt(key);
    if (!value) return std::nullopt;
    std::map<std::string, JSONValue> objects;
    for (const auto& [name, member] : JSONAccess::raw(*value).items()) {
        if (!member.is_object()) return std::nullopt;
        objects.emplace(name, JSONAccess::child(*value, member));
    }
    return objects;
}

void JSONMap::write(std::string_view key, const JSONValue& value) {
    output_->object[std::string(key)] = JSONAccess::raw(value);
}

void JSONMap::operator()(std::string_view key, std::optional<std::string>& field) {
    if (isReading()) return readScalar(valueAt(key), field, [](const auto& value) { return value.is_string(); });
    if (field) output_->object[std::string(key)] = *field;
}

void JSONMap::operator()(std::string_view key, std::optional<std::int64_t>& field) {
    if (isReading()) return readScalar(valueAt(key), field, isInt64);
    if (field) output_->object[std::string(key)] = *field;
}

void JSONMap::operator()(std::string_view key, std::optional<bool>& field) {
    if (isReading()) return readScalar(valueAt(key), field, [](const auto& value) { return value.is_boolean(); });
    if (field) output_->object[std::string(key)] = *field;
}

void JSONMap::operator()(std::string_view key, std::optional<double>& field) {
    // is_number also accepts integers, so 4 is read as 4.0.
    if (isReading()) return readScalar(valueAt(key), field, [](const auto& value) { return value.is_number(); });
    if (field) output_->object[std::string(key)] = *field;
}

void JSONMap::operator()(std::string_view key, std::optional<std::vector<std::string>>& field) {
    if (isReading()) {
        const auto value = valueAt(key);
        if (!value || !JSONAccess::raw(*value).is_array()) return;
        // Collected apart from the field, so that a wrong element halfway through leaves the field
        // untouched.
        std::vector<std::string> texts;
        for (const auto& element : JSONAccess::raw(*value)) {
            if (!element.is_string()) return;
            texts.push_back(element.get<std::string>());
        }
        field = std::move(texts);
    } else if (field) {
        output_->object[std::string(key)] = *field;
    }
}

JSONValue JSONMapping::write(JSONMappable& model) {
    auto map = JSONMap::writing();
    model.mapping(map);
    return map.written();
}
