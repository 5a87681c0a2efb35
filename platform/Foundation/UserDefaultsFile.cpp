/*
 * Turns the typed values of UserDefaults into JSON text and back. encodeDefaults wraps each value
 * with the name of its type, since JSON alone could not tell a date from an integer or a "nan"
 * that is a double from one that is a text. decodeDefaults reverses this: decodeValue picks the
 * decoder by that name and checks the value against it. Whatever does not fit throws, so one bad
 * entry rejects the whole text instead of quietly losing a key.
 */
#include "Foundation/UserDefaultsFile.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "Foundation/JSONReading.h"

namespace platform::detail {
namespace {

using Json = nlohmann::json;

// JSON has no NaN or infinity; they travel as texts so that no double makes the file unreadable.
Json encodeDouble(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return value;
}

// Integers are accepted too, so a plain 2 reads as 2.0. Comparing JSON of another kind with a text
// is simply false, which lets null or true fall through to the throw.
double decodeDouble(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value == "nan") return std::numeric_limits<double>::quiet_NaN();
    if (value == "inf") return std::numeric_limits<double>::infinity();
    if (value == "-inf") return -std::numeric_limits<double>::infinity();
    throw std::runtime_error("a double that is not a number");
}

// The JSON library keeps a non-negative integer as unsigned, so 9223372036854775808 counts as an
// integer although it is one above the int64 maximum; converting it would give a negative number.
// A value such as 1.0 is a floating-point number and is refused as well.
std::int64_t decodeInteger(const Json& value) {
    if (!value.is_number_integer() ||
        (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())) {
        throw std::runtime_error("an integer that is not a 64-bit integer");
    }
    return value.get<std::int64_t>();
}

Json encodeValue(const UserDefaults::Value& value) {
    // Each branch returns for one alternative of Value. A new alternative needs a branch here and
    // a matching type name in decodeValue, or it could not be read back.
    return std::visit(
        [](const auto& content) -> Json {
            using T = std::decay_t<decltype(content)>;
            if constexpr (std::is_same_v<T, bool>) return {{"type", "bool"}, {"value", content}};
            if constexpr (std::is_same_v<T, std::int64_t>) return {{"type", "integer"}, {"value", content}};
            if constexpr (std::is_same_v<T, double>) return {{"type", "double"}, {"value", encodeDouble(content)}};
            if constexpr (std::is_same_v<T, std::string>) return {{"type", "text"}, {"value", content}};
            if constexpr (std::is_same_v<T, UserDefaults::Date>) {
                // Dividing two durations gives a plain number: 1.5 seconds after 1970 becomes
                // 1500000000.
                return {{"type", "date"}, {"value", content.time_since_epoch() / std::chrono::nanoseconds(1)}};
            }
        },
        value);
}

UserDefaults::Value decodeValue(const Json& entry) {
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) {
        throw std::runtime_error("an entry without type and value");
    }
    const auto& type = entry.at("type");
    const auto& value = entry.at("value");
    if (type == "bool" && value.is_boolean()) return value.get<bool>();
    if (type == "integer") return decodeInteger(value);
    if (type == "double") return decodeDouble(value);
    if (type == "text" && value.is_string()) return value.get<std::string>();
    if (type == "date") {
        // If the clock ticks more coarsely than a nanosecond, the cast drops the remainder.
        return UserDefaults::Date(
            std::chrono::duration_cast<UserDefaults::Date::duration>(std::chrono::nanoseconds(decodeInteger(value))));
    }
    // The comparisons above are just false for a type that is not a text, so this has to be ruled
    // out before the type goes into the message below.
    if (!type.is_string()) throw std::runtime_error("an entry whose type is not a text");
    throw std::runtime_error("an entry of unknown type \"" + type.get<std::string>() + "\"");
}

}  // namespace

std::string encodeDefaults(const UserDefaults::Dictionary& values) {
    // Starting from an object makes an empty dictionary "{}"; a default Json would be written as
    // "null", which decodeDefaults refuses.
    Json file = Json::object();
    for (const auto& [key, value] : values) file[key] = encodeValue(value);
    // Texts that are not valid UTF-8 are stored with replacement characters rather than making every write fail.
    return file.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

UserDefaults::Dictionary decodeDefaults(std::string_view text) {
    auto read = readJSON(text);
    if (const auto* reason = std::get_if<std::string>(&read)) throw std::runtime_error("not JSON: " + *reason);
    const auto& file = std::get<Json>(read);
    if (!file.is_object()) throw std::runtime_error("the file is not a JSON object");
    UserDefaults::Dictionary values;
    for (const auto& [key, entry] : file.items()) {
        // Caught for each entry because only here is the key known. Errors of the JSON library
        // also become std::runtime_error this way, the one type the header promises.
        try {
            values.emplace(key, decodeValue(entry));
        } catch (const std::exception& error) {
            throw std::runtime_error("key \"" + key + "\" holds " + error.what());
        }
    }
    return values;
}

}  // namespace platform::detail
