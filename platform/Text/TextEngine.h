#pragma once

#include <filesystem>
#include <mutex>

#include <pango/pangocairo.h>

namespace platform::detail {

// The Pango font map and the context every layout is made in, over a fontconfig configuration of its own (the
// system's fonts plus the registered application fonts). Glyph positions are neither hinted nor rounded, so a text
// takes the same room in points at every scale it is drawn at. Pango is not thread-safe: whoever touches a Pango
// object of the engine holds its lock.
class TextEngine {
public:
    static TextEngine& shared();

    std::unique_lock<std::mutex> lock() { return std::unique_lock(mutex_); }
    // Caller holds the lock.
    PangoContext* context() const { return context_; }
    // Caller holds the lock.
    void addApplicationFont(const std::filesystem::path& file);

    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

private:
    TextEngine();

    std::mutex mutex_;
    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
};

}  // namespace platform::detail
