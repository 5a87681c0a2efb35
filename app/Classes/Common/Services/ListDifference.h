#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// The changes that turn one list into another under an element equality: the shortest edit script of removals and
// insertions, without moves (Myers' difference).
template <class T>
struct ListDifference {
    struct Change {
        std::size_t offset;
        T element;
    };
    // Offsets in the old list, ascending.
    std::vector<Change> removals;
    // Offsets in the new list, ascending.
    std::vector<Change> insertions;

    bool empty() const { return removals.empty() && insertions.empty(); }
};

namespace detail {

// Myers' linear-space difference of two index ranges: finds the middle of an optimal edit path, splits there and
// solves both halves, after taking off what the ranges share at their ends. `equal(i, j)` compares old element i with
// new element j. Records the removed old indices and the inserted new indices, each ascending.
template <class Equal>
class MyersDifference {
public:
    MyersDifference(std::size_t oldCount, std::size_t newCount, Equal equal) : equal_(std::move(equal)) {
        compare(0, oldCount, 0, newCount);
    }

    std::vector<std::size_t> removed;
    std::vector<std::size_t> inserted;

private:
    using Index = std::ptrdiff_t;

    void compare(std::size_t oldBegin, std::size_t oldEnd, std::size_t newBegin, std::size_t newEnd) {
        while (oldBegin < oldEnd && newBegin < newEnd && equal_(oldBegin, newBegin)) {
            ++oldBegin;
            ++newBegin;
        }
        while (oldBegin < oldEnd && newBegin < newEnd && equal_(oldEnd - 1, newEnd - 1)) {
            --oldEnd;
            --newEnd;
        }
        if (oldBegin == oldEnd || newBegin == newEnd) {
            replace(oldBegin, oldEnd, newBegin, newEnd);
            return;
        }
        const auto split = middleSplit(oldBegin, oldEnd, newBegin, newEnd);
        if (!split) {
            replace(oldBegin, oldEnd, newBegin, newEnd);
            return;
        }
        compare(oldBegin, split->first, newBegin, split->second);
        compare(split->first, oldEnd, split->second, newEnd);
    }

    void replace(std::size_t oldBegin, std::size_t oldEnd, std::size_t newBegin, std::size_t newEnd) {
        for (auto index = oldBegin; index < oldEnd; ++index) removed.push_back(index);
        for (auto index = newBegin; index < newEnd; ++index) inserted.push_back(index);
    }

    // Walks furthest-reaching paths forward from the start and backward from the end, one edit at a time, until they
    // meet on a diagonal; the meeting point lies on a shortest path. None when the ranges have nothing in common.
    std::optional<std::pair<std::size_t, std::size_t>> middleSplit(std::size_t oldBegin, std::size_t oldEnd,
                                                                   std::size_t newBegin, std::size_t newEnd) {
        const auto n = static_cast<Index>(oldEnd - oldBegin);
        const auto m = static_cast<Index>(newEnd - newBegin);
        const auto same = [&](Index x, Index y) {
            return equal_(oldBegin + static_cast<std::size_t>(x), newBegin + static_cast<std::size_t>(y));
        };
        const Index maxEdits = (n + m + 1) / 2;
        const Index offset = maxEdits;
        const Index length = 2 * maxEdits + 2;
        // Furthest x reached on each diagonal k = x - y (forward) and from the end (backward); -1: not reached.
        std::vector<Index> forward(static_cast<std::size_t>(length), -1);
        std::vector<Index> backward(static_cast<std::size_t>(length), -1);
        const auto at = [](std::vector<Index>& v, Index i) -> Index& { return v[static_cast<std::size_t>(i)]; };
        at(forward, offset + 1) = 0;
        at(backward, offset + 1) = 0;
        const Index delta = n - m;
        // With an odd delta the paths meet while walking forward, with an even one while walking backward.
        const bool meetForward = delta % 2 != 0;
        Index forwardStart = 0, forwardEnd = 0, backwardStart = 0, backwardEnd = 0;
        for (Index d = 0; d < maxEdits; ++d) {
            for (Index k = -d + forwardStart; k <= d - forwardEnd; k += 2) {
                const Index slot = offset + k;
                Index x = (k == -d || (k != d && at(forward, slot - 1) < at(forward, slot + 1)))
                              ? at(forward, slot + 1)
                              : at(forward, slot - 1) + 1;
                Index y = x - k;
                while (x < n && y < m && same(x, y)) {
                    ++x;
                    ++y;
                }
                at(forward, slot) = x;
                if (x > n) {
                    forwardEnd += 2;
                } else if (y > m) {
                    forwardStart += 2;
                } else if (meetForward) {
                    const Index other = offset + delta - k;
                    if (other >= 0 && other < length && at(backward, other) != -1 && x >= n - at(backward, other)) {
                        return std::pair{oldBegin + static_cast<std::size_t>(x),
                                         newBegin + static_cast<std::size_t>(y)};
                    }
                }
            }
            for (Index k = -d + backwardStart; k <= d - backwardEnd; k += 2) {
                const Index slot = offset + k;
                Index x = (k == -d || (k != d && at(backward, slot - 1) < at(backward, slot + 1)))
                              ? at(backward, slot + 1)
                              : at(backward, slot - 1) + 1;
                Index y = x - k;
                while (x < n && y < m && same(n - x - 1, m - y - 1)) {
                    ++x;
                    ++y;
                }
                at(backward, slot) = x;
                if (x > n) {
                    backwardEnd += 2;
                } else if (y > m) {
                    backwardStart += 2;
                } else if (!meetForward) {
                    const Index other = offset + delta - k;
                    if (other >= 0 && other < length && at(forward, other) != -1) {
                        const Index forwardX = at(forward, other);
                        const Index forwardY = offset + forwardX - other;
                        if (forwardX >= n - x) {
                            return std::pair{oldBegin + static_cast<std::size_t>(forwardX),
                                             newBegin + static_cast<std::size_t>(forwardY)};
                        }
                    }
                }
            }
        }
        return std::nullopt;
    }

    Equal equal_;
};

}  // namespace detail

template <class T, class Equal>
ListDifference<T> difference(const std::vector<T>& from, const std::vector<T>& to, Equal equal) {
    const detail::MyersDifference script(from.size(), to.size(),
                                         [&](std::size_t i, std::size_t j) { return equal(from[i], to[j]); });
    ListDifference<T> changes;
    for (const auto index : script.removed) changes.removals.push_back({index, from[index]});
    for (const auto index : script.inserted) changes.insertions.push_back({index, to[index]});
    return changes;
}

// Applies `changes` to `list`: the removals from the highest offset down, each taking out the last element equal to
// the removed one (none when no element is equal), then the insertions from the lowest offset up. An insertion whose
// offset lies beyond the end (possible only when the list changed after the difference was taken) appends. Returns
// whether there was anything to apply.
template <class T, class Equal>
bool apply(const ListDifference<T>& changes, std::vector<T>& list, Equal equal) {
    for (auto removal = changes.removals.rbegin(); removal != changes.removals.rend(); ++removal) {
        const auto last = std::find_if(list.rbegin(), list.rend(),
                                       [&](const T& element) { return equal(element, removal->element); });
        if (last != list.rend()) list.erase(std::next(last).base());
    }
    for (const auto& insertion : changes.insertions) {
        const auto offset = std::min(insertion.offset, list.size());
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(offset), insertion.element);
    }
    return !changes.empty();
}
