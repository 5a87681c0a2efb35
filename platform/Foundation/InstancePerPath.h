#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

namespace platform::detail {

// The one object of type T made from `path`, for the life of the process. Shared objects such as the standard
// defaults and the main bundle belong to a folder that a setting can move; whoever moves it (a test does) gets an
// object of its own, and everyone who asks for the same folder gets the same object.
template <class T>
T& instanceForPath(const std::filesystem::path& path) {
    static std::mutex mutex;
    // Never destroyed: other threads may still use the objects while static objects are torn down at exit.
    static auto* instances = new std::map<std::filesystem::path, std::unique_ptr<T>>();
    std::lock_guard lock(mutex);
    auto& instance = (*instances)[path];
    if (!instance) instance = std::make_unique<T>(path);
    return *instance;
}

}  // namespace platform::detail
