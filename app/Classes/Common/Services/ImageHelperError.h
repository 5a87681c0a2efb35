#pragma once

#include <string>

// Why saving to the photo library failed before the library was asked.
struct ImageHelperError {
    enum class Kind { unknownError, noPermission };
    Kind kind;

    static ImageHelperError noPermission() { return {Kind::noPermission}; }

    std::string description() const {
        return kind == Kind::noPermission ? "No permission to add photos to the library" : "Unknown error";
    }
    friend bool operator==(const ImageHelperError&, const ImageHelperError&) = default;
};
