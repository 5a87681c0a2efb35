#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "Core/Settings.h"
#include "Dispatch/MainRunLoop.h"
#include "Dispatch/Thread.h"

namespace media_test {

// A fresh folder for one test, given to the settings named (each gets a subfolder of that name: "config-dir" ->
// <folder>/config-dir), removed with the overrides at the end.
class ScratchFolder {
public:
    explicit ScratchFolder(std::vector<std::string> settings = {"config-dir"}) : settings_(std::move(settings)) {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("orvelle-media-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        for (const auto& name : settings_) Settings::shared().override(name, (root_ / name).string());
    }
    ~ScratchFolder() {
        for (const auto& name : settings_) Settings::shared().removeOverride(name);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path operator/(const std::string& name) const { return root_ / name; }

private:
    std::vector<std::string> settings_;
    std::filesystem::path root_;
};

// A value handed over by a callback on any thread, noting whether it ran on the main thread. The main queue runs
// while the test waits for it, so work that passes through the main queue (prompt answers) gets done.
template <class T>
class Awaited {
public:
    std::function<void(T)> callback() {
        return [this](T value) {
            std::lock_guard lock(mutex_);
            onMainThread_ = Thread::isMainThread();
            value_.emplace(std::move(value));
            ++calls_;
        };
    }
    // The value, once it came (at most two seconds of real time); none when it did not.
    std::optional<T> wait() {
        MainRunLoop::runUntil([this] { return arrived(); }, std::chrono::seconds(2));
        std::lock_guard lock(mutex_);
        return value_;
    }
    bool arrived() const {
        std::lock_guard lock(mutex_);
        return value_.has_value();
    }
    bool ranOnMainThread() const {
        std::lock_guard lock(mutex_);
        return onMainThread_;
    }
    int calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    mutable std::mutex mutex_;
    std::optional<T> value_;
    bool onMainThread_ = false;
    int calls_ = 0;
};

}  // namespace media_test
