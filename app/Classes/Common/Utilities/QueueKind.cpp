/*
 * Picks the dispatch queue for a kind and submits the work there without waiting. Delayed work
 * takes no kind and goes to the main queue.
 */
#include "Common/Utilities/QueueKind.h"

#include "Dispatch/DispatchQueue.h"

namespace {
DispatchQueue& queueOf(QueueKind kind) {
    switch (kind) {
        case QueueKind::main: return DispatchQueue::main();
        case QueueKind::userInitiated: return DispatchQueue::global(QualityOfService::userInitiated);
        case QueueKind::default_: return DispatchQueue::global(QualityOfService::default_);
        case QueueKind::utility: return DispatchQueue::global(QualityOfService::utility);
        case QueueKind::background: return DispatchQueue::global(QualityOfService::background);
    }
    // Reached only by a value outside the enum, as each named kind returns above.
    return DispatchQueue::main();
}
}  // namespace

void performOnQueue(std::function<void()> work, QueueKind kind) { queueOf(kind).async(std::move(work)); }

void performAfter(TimeInterval delay, std::function<void()> work) {
    // The delay counts from this call, not from when the main queue gets to it.
    DispatchQueue::main().asyncAfter(DispatchTime::now() + delay, std::move(work));
}
