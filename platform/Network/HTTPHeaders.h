#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Header fields in the order they were given. Names compare without regard to case, as HTTP defines them.
class HTTPHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    HTTPHeaders() = default;
    HTTPHeaders(std::initializer_list<Field> fields);

    // The first field of that name.
    std::optional<std::string> value(std::string_view name) const;
    // Replaces every field of that name by one.
    void set(std::string_view name, std::string value);
    // Adds a field, keeping those of the same name (a response may repeat one).
    void add(std::string name, std::string value);

    const std::vector<Field>& fields() const { return fields_; }
    bool empty() const { return fields_.empty(); }

    static bool sameName(std::string_view left, std::string_view right);

    friend bool operator==(const HTTPHeaders&, const HTTPHeaders&) = default;

private:
    std::vector<Field> fields_;
};
