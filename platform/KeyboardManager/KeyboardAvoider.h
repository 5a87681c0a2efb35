#pragma once

#include <atomic>

// Keeps the text field or text view being edited clear of the on-screen keyboard once enabled; the app enables the
// shared instance at launch. The headless screen has no on-screen keyboard, so nothing is ever covered: the switch
// is the whole of it here.
class KeyboardAvoider {
public:
    static KeyboardAvoider& shared();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    KeyboardAvoider() = default;

    std::atomic<bool> enabled_ = false;
};
