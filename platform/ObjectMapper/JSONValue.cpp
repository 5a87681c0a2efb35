/*
 * Builds, inspects and prints immutable JSON values. Parsing and the factory functions each end in
 * JSONNode::owning, which wraps a finished document in a new shared node; later calls only read
 * through that node.
 */
#include "ObjectMapper/JSONValue.h"

#include "Foundation/JSONReading.h"
#include "ObjectMapper/JSONNode.h"

using platform::detail::JSONNode;

std::variant<JSONValue, JSONParseError> JSONValue::parse(std::string_view text) {
    auto read = platform::detail::readJSON(text);
    if (auto* reason = std::get_if<std::string>(&read)) return JSONParseError{std::move(*reason)};
    return JSONValue(JSONNode::owning(std::move(std::get<nlohmann::json>(read))));
}

std::variant<JSONValue, JSONParseError> JSONValue::parse(std::span<const std::uint8_t> bytes) {
    // Views the bytes as text without copying them; an empty span becomes an empty text and so a
    // parse error.
    return parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

JSONValue JSONValue::emptyObject() { return JSONValue(JSONNode::owning(nlohmann::json::object())); }

JSONValue JSONValue::array(const std::vector<JSONValue>& elements) {
    auto array = nlohmann::json::array();
    // Copies the element, so the new array does not depend on the documents its elements came
    // from.
    for (const auto& element : elements) array.push_back(*element.node_->value);
    return JSONValue(JSONNode::owning(std::move(array)));
}

JSONValue JSONValue::object(const std::map<std::string, JSONValue>& members) {
    auto object = nlohmann::json::object();
    for (const auto& [key, member] : members) object[key] = *member.node_->value;
    return JSONValue(JSONNode::owning(std::move(object)));
}

JSONValue::Type JSONValue::type() const {
    switch (node_->value->type()) {
        case nlohmann::json::value_t::boolean:
            return Type::boolean;
        // The library stores -12 as signed and 12 as unsigned, and both count as integer here; 3.0
        // is a float even though it is whole.
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return Type::integer;
        case nlohmann::json::value_t::number_float:
            return Type::floatingPoint;
        case nlohmann::json::value_t::string:
            return Type::text;
        case nlohmann::json::value_t::array:
            return Type::array;
        case nlohmann::json::value_t::object:
            return Type::object;
        default:
            return Type::null;
    }
}

std::string JSONValue::serialized() const {
    // An indent of -1 gives one line without spaces, and false leaves non-ASCII characters
    // unescaped. The replace handler matters because the default one throws on text that is not
    // UTF-8.
    return node_->value->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool operator==(const JSONValue& left, const JSONValue& right) { return *left.node_->value == *right.node_->value; }
