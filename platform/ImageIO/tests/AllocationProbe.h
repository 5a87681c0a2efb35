#pragma once

#include <cstddef>
#include <functional>

namespace testimages {

// Requests above this fail with std::bad_alloc in the test binaries, as they may on a phone, instead of succeeding
// lazily and taking minutes to fill.
inline constexpr std::size_t largestAllowedAllocation = std::size_t(1) << 30;

// Runs `work` and tells the largest single request it made to operator new (refused ones included).
std::size_t largestAllocationDuring(const std::function<void()>& work);

}  // namespace testimages
