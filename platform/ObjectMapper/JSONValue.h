#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::detail {
struct JSONNode;
struct JSONAccess;
}  // namespace platform::detail

// Why a text is not JSON. It travels as an Error (the decoding error of a reply).
struct JSONParseError {
    std::string message;
    std::string description() const { return "JSON could not be read: " + message; }
};

// One immutable JSON value: a whole document or a value inside one, sharing the document's storage.
class JSONValue {
public:
    enum class Type { null, boolean, integer, floatingPoint, text, array, object };

    // Parses UTF-8 JSON text as the platform reads every outside document; an empty, malformed or too deeply nested
    // text (see platform::detail::maximumJSONNestingDepth) gives the error. Never throws.
    static std::variant<JSONValue, JSONParseError> parse(std::string_view text);
    static std::variant<JSONValue, JSONParseError> parse(std::span<const std::uint8_t> bytes);

    static JSONValue emptyObject();
    static JSONValue array(const std::vector<JSONValue>& elements);
    static JSONValue object(const std::map<std::string, JSONValue>& members);

    Type type() const;
    bool isObject() const { return type() == Type::object; }

    // Compact JSON text; a text value that is not valid UTF-8 is written with replacement characters.
    std::string serialized() const;

    friend bool operator==(const JSONValue& left, const JSONValue& right);

private:
    friend struct platform::detail::JSONAccess;
    explicit JSONValue(std::shared_ptr<const platform::detail::JSONNode> node) : node_(std::move(node)) {}

    std::shared_ptr<const platform::detail::JSONNode> node_;
};
