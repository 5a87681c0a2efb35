#pragma once

#include <string>

// The error of the three Enhance screens: an image that is not where it was looked for. Only anotherError is raised;
// the screens never show it to the user.
enum class TestErrors { someError, anotherError };

// The error as it travels in a rejected promise.
struct TestErrorsValue {
    TestErrors error;

    std::string description() const {
        return error == TestErrors::someError ? "TestErrors.someError" : "TestErrors.anotherError";
    }
    friend bool operator==(const TestErrorsValue&, const TestErrorsValue&) = default;
};
