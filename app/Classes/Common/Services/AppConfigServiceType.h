#pragma once

#include <concepts>
#include <optional>
#include <variant>

#include "Common/Services/AppConfigKey.h"
#include "Core/FatalError.h"
#include "Foundation/UserDefaults.h"

// A value type the flags can hold: Bool, whole number, text or date.
template <class T>
concept AppConfigValue = std::same_as<T, bool> || std::same_as<T, std::int64_t> || std::same_as<T, std::string> ||
                         std::same_as<T, UserDefaults::Date>;

// Typed read and write of the persisted flags.
class AppConfigServiceType {
public:
    virtual ~AppConfigServiceType() = default;

    // Stops the app when the key holds nothing (its default was never registered) or a value of another type: both
    // are faults of the app's own code.
    template <AppConfigValue T>
    T value(AppConfigKey key) const {
        const auto stored = storedValue(key);
        if (!stored) fatalError("Config key not found");
        if (!std::holds_alternative<T>(*stored)) fatalError("Expecting another type");
        return std::get<T>(*stored);
    }

    // Stores the value and flushes the store at once.
    template <AppConfigValue T>
    void setValue(T value, AppConfigKey key) {
        store(UserDefaults::Value(std::move(value)), key);
    }

protected:
    virtual std::optional<UserDefaults::Value> storedValue(AppConfigKey key) const = 0;
    virtual void store(UserDefaults::Value value, AppConfigKey key) = 0;
};
