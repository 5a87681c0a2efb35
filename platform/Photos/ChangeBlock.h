#pragma once

#include <memory>
#include <vector>

class PHAssetChangeRequest;

namespace platform::detail {

// Collects the change requests that a performChanges block makes on the thread that runs it.
class ChangeBlock {
public:
    ChangeBlock();
    ~ChangeBlock();
    ChangeBlock(const ChangeBlock&) = delete;
    ChangeBlock& operator=(const ChangeBlock&) = delete;

    // The block running on this thread; none outside one.
    static ChangeBlock* current();

    void add(std::shared_ptr<PHAssetChangeRequest> request) { requests_.push_back(std::move(request)); }
    const std::vector<std::shared_ptr<PHAssetChangeRequest>>& requests() const { return requests_; }

private:
    std::vector<std::shared_ptr<PHAssetChangeRequest>> requests_;
};

}  // namespace platform::detail
