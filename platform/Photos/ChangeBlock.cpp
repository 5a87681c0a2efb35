/*
 * Ties change requests to the block that is running: constructing a ChangeBlock publishes it in a
 * thread-local pointer, which the request factory reads to find where to record a new request.
 */
#include "Photos/ChangeBlock.h"

#include "Core/FatalError.h"
#include "Photos/PHAssetChangeRequest.h"

namespace platform::detail {
namespace {
thread_local ChangeBlock* running = nullptr;
}

ChangeBlock::ChangeBlock() { running = this; }

// Clears the pointer instead of restoring an earlier one, so blocks must not nest on one thread.
ChangeBlock::~ChangeBlock() { running = nullptr; }

ChangeBlock* ChangeBlock::current() { return running; }

}  // namespace platform::detail

std::shared_ptr<PHAssetChangeRequest> PHAssetChangeRequest::creationRequestForAsset(std::shared_ptr<UIImage> image) {
    auto* block = platform::detail::ChangeBlock::current();
    if (!block) fatalError("PHAssetChangeRequest can only be made inside a performChanges block");
    auto request = std::make_shared<PHAssetChangeRequest>(std::move(image));
    block->add(request);
    return request;
}
