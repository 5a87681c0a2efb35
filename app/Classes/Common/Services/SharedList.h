#pragma once

#include <mutex>
#include <vector>

#include "Common/Services/ListDifference.h"

// One list of the list service, written by the background threads that load it and read by the main thread that
// shows it. A reader gets a snapshot: a copy of the elements (small values or shared pointers) taken under a short
// lock, so it never sees a list half edited. Writers take turns: a refresh computes its difference while holding
// off the other writers only, and holds the readers off just while it applies the changes; so two writers (a
// start-up load that outlived its timeout and a screen's refresh) never lose each other's changes, and a reader never
// waits for a difference being computed.
template <class T>
class SharedList {
public:
    std::vector<T> snapshot() const {
        std::lock_guard lock(contentMutex_);
        return items_;
    }

    bool empty() const {
        std::lock_guard lock(contentMutex_);
        return items_.empty();
    }

    void append(const std::vector<T>& elements) {
        std::lock_guard writing(writerMutex_);
        std::lock_guard lock(contentMutex_);
        items_.insert(items_.end(), elements.begin(), elements.end());
    }

    void replace(std::vector<T> elements) {
        std::lock_guard writing(writerMutex_);
        std::lock_guard lock(contentMutex_);
        items_.swap(elements);
    }

    // Applies the difference from the held list to `fresh` (see ListDifference.h), so that unchanged elements stay
    // as they are; returns whether anything changed.
    template <class Equal>
    bool refresh(const std::vector<T>& fresh, Equal equal) {
        std::lock_guard writing(writerMutex_);
        // Only writers change the list, and the others are held off: reading it needs no more.
        const auto changes = difference(items_, fresh, equal);
        if (changes.empty()) return false;
        std::lock_guard lock(contentMutex_);
        return apply(changes, items_, equal);
    }

private:
    mutable std::mutex contentMutex_;
    std::mutex writerMutex_;
    std::vector<T> items_;
};
