#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ObjectMapper/JSONValue.h"

class JSONMap;

// A model read from and written to JSON objects. A new model has every mapped field absent; its one mapping
// function binds each field to its key, and the same function serves reading (from a JSON object) and writing (into
// one), so the key table is written once.
class JSONMappable {
public:
    virtual ~JSONMappable() = default;
    virtual void mapping(JSONMap& map) = 0;
};

template <class T>
concept JSONModel = std::derived_from<T, JSONMappable> && std::default_initializable<T>;

namespace JSONMapping {
// A new model with the fields whose keys `object` holds with the expected JSON type; null when `object` is not a JSON
// object.
template <JSONModel T>
std::shared_ptr<T> read(const JSONValue& object);
// A JSON object with one key for each field of `model` that is present.
JSONValue write(JSONMappable& model);
}  // namespace JSONMapping

// What a mapping function binds its fields through. Reading sets a field only when its key holds a value of the
// field's JSON type, so a missing key, null and every other type leave it absent:
//   text: a JSON string;  integer: a JSON number written without fraction or exponent that fits 64 signed bits (3.0
//   is not an integer);  Boolean: true or false;  double: any JSON number;  model: a JSON object;
//   arrays and maps: a JSON array or object whose elements all have the element type (one element of another type
//   leaves the whole field absent).
// Writing puts each present field under its key; absent fields, and null models inside arrays and maps, are left out.
class JSONMap {
public:
    ~JSONMap();
    JSONMap(const JSONMap&) = delete;
    JSONMap& operator=(const JSONMap&) = delete;

    bool isReading() const { return source_.has_value(); }

    void operator()(std::string_view key, std::optional<std::string>& field);
    void operator()(std::string_view key, std::optional<std::int64_t>& field);
    void operator()(std::string_view key, std::optional<bool>& field);
    void operator()(std::string_view key, std::optional<double>& field);
    void operator()(std::string_view key, std::optional<std::vector<std::string>>& field);

    // A nested model is a shared reference: null when absent.
    template <JSONModel T>
    void operator()(std::string_view key, std::shared_ptr<T>& field) {
        if (isReading()) {
            if (const auto object = objectAt(key)) field = JSONMapping::read<T>(*object);
        } else if (field) {
            write(key, JSONMapping::write(*field));
        }
    }

    template <JSONModel T>
    void operator()(std::string_view key, std::optional<std::vector<std::shared_ptr<T>>>& field) {
        if (isReading()) {
            const auto objects = objectArrayAt(key);
            if (!objects) return;
            std::vector<std::shared_ptr<T>> models;
            models.reserve(objects->size());
            for (const auto& object : *objects) models.push_back(JSONMapping::read<T>(object));
            field = std::move(models);
        } else if (field) {
            std::vector<JSONValue> elements;
            for (const auto& model : *field) {
                if (model) elements.push_back(JSONMapping::write(*model));
            }
            write(key, JSONValue::array(elements));
        }
    }

    template <JSONModel T>
    void operator()(std::string_view key, std::optional<std::map<std::string, std::shared_ptr<T>>>& field) {
        if (isReading()) {
            const auto objects = objectMapAt(key);
            if (!objects) return;
            std::map<std::string, std::shared_ptr<T>> models;
            for (const auto& [name, object] : *objects) models.emplace(name, JSONMapping::read<T>(object));
            field = std::move(models);
        } else if (field) {
            std::map<std::string, JSONValue> members;
            for (const auto& [name, model] : *field) {
                if (model) members.emplace(name, JSONMapping::write(*model));
            }
            write(key, JSONValue::object(members));
        }
    }

    static JSONMap reading(const JSONValue& object);
    static JSONMap writing();
    // The object written so far.
    JSONValue written() const;

private:
    struct Output;
    JSONMap(std::optional<JSONValue> source, std::unique_ptr<Output> output);

    std::optional<JSONValue> valueAt(std::string_view key) const;
    std::optional<JSONValue> objectAt(std::string_view key) const;
    std::optional<std::vector<JSONValue>> objectArrayAt(std::string_view key) const;
    std::optional<std::map<std::string, JSONValue>> objectMapAt(std::string_view key) const;
    void write(std::string_view key, const JSONValue& value);

    std::optional<JSONValue> source_;
    std::unique_ptr<Output> output_;
};

template <JSONModel T>
std::shared_ptr<T> JSONMapping::read(const JSONValue& object) {
    if (!object.isObject()) return nullptr;
    auto model = std::make_shared<T>();
    auto map = JSONMap::reading(object);
    model->mapping(map);
    return model;
}
