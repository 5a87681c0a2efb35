#pragma once

#include <string>

// Why an item provider could not load an object. The codes keep the platform's raw values.
struct NSItemProviderError {
    enum class Code {
        itemUnavailable = -1000,     // the item's contents could not be read
        unavailableCoercion = -1200  // the contents are not an object of the class asked for
    };

    Code code;
    std::string message;

    std::string description() const { return message; }
};
