#pragma once

#include <compare>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>

// The identity of a registration: a type and an optional name. Two keys are equal when they name the same type and
// equal names (two absent names are equal).
struct ObjectKey {
    std::type_index objectType;
    std::optional<std::string> name;

    template <class T>
    static ObjectKey of(std::optional<std::string> name = std::nullopt) {
        return {std::type_index(typeid(T)), std::move(name)};
    }

    // The type's name as the program spells it ("UploadServiceAssembly").
    std::string typeName() const;

    friend bool operator==(const ObjectKey&, const ObjectKey&) = default;
    friend auto operator<=>(const ObjectKey& left, const ObjectKey& right) {
        if (const auto order = left.objectType <=> right.objectType; order != 0) return order;
        return left.name <=> right.name;
    }
};
