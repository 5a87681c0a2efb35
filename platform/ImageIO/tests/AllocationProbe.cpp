#include "AllocationProbe.h"

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>

namespace {
std::atomic<std::size_t> largestRequest{0};
std::atomic<std::size_t> fencedSize{0};

// The fenced blocks alive now. operator new must not allocate to keep this list, so it is a fixed table.
struct FencedBlock {
    void* memory = nullptr;
    void* mapping = nullptr;
    std::size_t mappingLength = 0;
};
std::mutex fencedBlocksMutex;
std::array<FencedBlock, 64> fencedBlocks;
std::atomic<int> fencedBlockCount{0};  // lets every other delete skip the table

// Maps the block's pages and one more that cannot be touched, and places the block against that page (its start
// kept on the 16-byte alignment operator new promises, so up to 15 bytes may lie between its end and the fence).
void* allocateFenced(std::size_t size) {
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    const std::size_t readable = (size + page - 1) / page * page;
    void* mapping = ::mmap(nullptr, readable + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) throw std::bad_alloc();
    auto* fence = static_cast<std::byte*>(mapping) + readable;
    ::mprotect(fence, page, PROT_NONE);
    void* memory = fence - (size + 15) / 16 * 16;
    std::lock_guard lock(fencedBlocksMutex);
    for (auto& block : fencedBlocks) {
        if (block.memory == nullptr) {
            block = {memory, mapping, readable + page};
            ++fencedBlockCount;
            return memory;
        }
    }
    std::abort();  // more fenced blocks alive at once than a test needs
}

bool freeFenced(void* memory) {
    if (memory == nullptr || fencedBlockCount.load() == 0) return false;
    std::lock_guard lock(fencedBlocksMutex);
    for (auto& block : fencedBlocks) {
        if (block.memory == memory) {
            ::munmap(block.mapping, block.mappingLength);
            block = {};
            --fencedBlockCount;
            return true;
        }
    }
    return false;
}
}  // namespace

void* operator new(std::size_t size) {
    std::size_t largest = largestRequest.load();
    while (size > largest && !largestRequest.compare_exchange_weak(largest, size)) {
    }
    if (size > testimages::largestAllowedAllocation) throw std::bad_alloc();
    if (size != 0 && size == fencedSize.load()) return allocateFenced(size);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    if (!freeFenced(memory)) std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }

namespace testimages {

std::size_t largestAllocationDuring(const std::function<void()>& work) {
    largestRequest = 0;
    work();
    return largestRequest.load();
}

FencedAllocations::FencedAllocations(std::size_t size) { fencedSize = size; }
FencedAllocations::~FencedAllocations() { fencedSize = 0; }

}  // namespace testimages
