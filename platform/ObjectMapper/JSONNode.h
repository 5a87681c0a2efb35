#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "ObjectMapper/JSONValue.h"

namespace platform::detail {

// Where a JSONValue points: one value of a parsed or built document, and the document that keeps it alive.
struct JSONNode {
    std::shared_ptr<const nlohmann::json> document;
    const nlohmann::json* value;

    static std::shared_ptr<const JSONNode> owning(nlohmann::json value) {
        auto document = std::make_shared<const nlohmann::json>(std::move(value));
        return std::make_shared<const JSONNode>(JSONNode{document, document.get()});
    }
    std::shared_ptr<const JSONNode> child(const nlohmann::json& inner) const {
        return std::make_shared<const JSONNode>(JSONNode{document, &inner});
    }
};

// The library's own view of a JSONValue.
struct JSONAccess {
    static const nlohmann::json& raw(const JSONValue& value) { return *value.node_->value; }
    static JSONValue owning(nlohmann::json value) { return JSONValue(JSONNode::owning(std::move(value))); }
    static JSONValue child(const JSONValue& parent, const nlohmann::json& inner) {
        return JSONValue(parent.node_->child(inner));
    }
};

}  // namespace platform::detail
