/*
 * Keeps one network task per URL, hands its result to the loads waiting on it, and caps how many
 * tasks run. join adds a delivery and, for a new URL, queues a download; leave and finish take a
 * download out, and both then use sendQueued to fill a freed place. The map, the queue and the
 * sent count change together under one mutex; tasks are resumed or cancelled, and deliveries
 * called, after it is released.
 */
#include "ImageCache/SharedDownloads.h"

namespace platform::detail {

SharedDownloads::SharedDownloads(std::shared_ptr<URLSession> session) : session_(std::move(session)) {}

// With 6 sent nothing moves; once one ends and the count is 5, a single download leaves the front
// of the queue.
std::vector<std::shared_ptr<URLSessionTask>> SharedDownloads::sendQueued(State& state) {
    std::vector<std::shared_ptr<URLSessionTask>> tasks;
    while (state.sent < maximumRunning && !state.queued.empty()) {
        const auto next = std::move(state.queued.front());
        state.queued.pop_front();
        next->sent = true;
        ++state.sent;
        tasks.push_back(next->task);
    }
    return tasks;
}

void SharedDownloads::resume(const std::vector<std::shared_ptr<URLSessionTask>>& tasks) {
    for (const auto& task : tasks) task->resume();
}

SharedDownloads::Ticket SharedDownloads::join(const URL& url, Delivery delivery) {
    std::vector<std::shared_ptr<URLSessionTask>> started;
    std::unique_lock lock(state_->mutex);
    const auto& text = url.absoluteString();
    // A new URL gets a null entry here, filled in below under the same lock, so other threads do
    // not see it empty.
    auto& download = state_->running[text];
    if (!download) {
        download = std::make_shared<Download>();
        const URLRequest request(url, URLRequest::CachePolicy::useProtocolCachePolicy, timeoutInterval);
        // The task holds its download weakly: a download all loads have left is cancelled and forgotten.
        download->task = session_->dataTask(request, [state = std::weak_ptr(state_), text,
                                                      weakDownload = std::weak_ptr(download)](TransportResult result) {
            const auto alive = state.lock();
            const auto owner = weakDownload.lock();
            if (alive && owner) finish(alive, text, owner, std::move(result));
        });
        state_->queued.push_back(download);
        started = sendQueued(*state_);
    }
    const Ticket ticket{text, state_->nextId++};
    download->waiting.emplace(ticket.id, std::move(delivery));
    lock.unlock();
    // Resumed after unlocking, because a finishing task enters finish, which takes this same
    // mutex.
    resume(started);
    return ticket;
}

void SharedDownloads::leave(const Ticket& ticket) {
    std::shared_ptr<URLSessionTask> abandoned;
    std::vector<std::shared_ptr<URLSessionTask>> started;
    {
        std::lock_guard lock(state_->mutex);
        const auto found = state_->running.find(ticket.url);
        // A ticket whose download has finished, or that has already left, is no longer found, so
        // leaving twice changes nothing.
        if (found == state_->running.end() || found->second->waiting.erase(ticket.id) == 0) return;
        if (!found->second->waiting.empty()) return;
        const auto download = found->second;
        state_->running.erase(found);
        if (!download->sent) {
            // Never sent: it only leaves the queue.
            std::erase(state_->queued, download);
            return;
        }
        abandoned = download->task;
        --state_->sent;
        started = sendQueued(*state_);
    }
    abandoned->cancel();
    resume(started);
}

void SharedDownloads::finish(const std::shared_ptr<State>& state, const std::string& url,
                             const std::shared_ptr<Download>& download, TransportResult result) {
    std::map<std::uint64_t, Delivery> waiting;
    std::vector<std::shared_ptr<URLSessionTask>> started;
    {
        std::lock_guard lock(state->mutex);
        const auto found = state->running.find(url);
        // The same URL may have been left and joined again meanwhile. Comparing the pointers keeps
        // the old task from ending the new download, and from lowering a count that leave has
        // already lowered.
        if (found == state->running.end() || found->second != download) return;
        waiting.swap(download->waiting);
        state->running.erase(found);
        --state->sent;
        started = sendQueued(*state);
    }
    resume(started);
    const auto shared = std::make_shared<const TransportResult>(std::move(result));
    for (auto& [id, delivery] : waiting) delivery(shared);
}

}  // namespace platform::detail
