#pragma once

#include <functional>
#include <string>

namespace test_support {

// The description of the Failure that `command` throws; "no failure" when it throws none.
template <class Failure>
std::string failureOf(const std::function<void()>& command) {
    try {
        command();
    } catch (const Failure& failure) {
        return failure.description();
    }
    return "no failure";
}

}  // namespace test_support
