#include "AllocationProbe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> largestRequest{0};
}

void* operator new(std::size_t size) {
    std::size_t largest = largestRequest.load();
    while (size > largest && !largestRequest.compare_exchange_weak(largest, size)) {
    }
    if (size > testimages::largestAllowedAllocation) throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace testimages {

std::size_t largestAllocationDuring(const std::function<void()>& work) {
    largestRequest = 0;
    work();
    return largestRequest.load();
}

}  // namespace testimages
