#pragma once

#include <string>

// An error of the photo library. The codes keep the platform's raw values.
struct PHPhotosError {
    enum class Code {
        invalid = -1,             // the library could not do what was asked (the message says why)
        invalidResource = 3302,   // the image has no pixels to save
        accessRestricted = 3310,  // the device does not let apps add photos
        accessUserDenied = 3311,  // the user has not allowed this app to add photos
    };

    Code code;
    std::string message;

    std::string description() const { return message; }
};
