#pragma once

#include <cstddef>
#include <functional>

namespace testimages {

// Requests above this fail with std::bad_alloc in the test binaries, as they may on a phone, instead of succeeding
// lazily and taking minutes to fill.
inline constexpr std::size_t largestAllowedAllocation = std::size_t(1) << 30;

// Runs `work` and tells the largest single request it made to operator new (refused ones included).
std::size_t largestAllocationDuring(const std::function<void()>& work);

// While it lives, each request of exactly `size` bytes to operator new ends at a page whose next page cannot be
// read. AddressSanitizer only sees reads made by our own code; with the fence, a library that reads past the end of
// such a block crashes the test instead of going unnoticed.
class FencedAllocations {
public:
    explicit FencedAllocations(std::size_t size);
    ~FencedAllocations();
    FencedAllocations(const FencedAllocations&) = delete;
    FencedAllocations& operator=(const FencedAllocations&) = delete;
};

}  // namespace testimages
