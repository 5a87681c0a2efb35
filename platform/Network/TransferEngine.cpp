/*
 * Drives libcurl transfers from one thread. Callers put commands in lists guarded by mutex_ and
 * wake the loop, which takes the lists, lets libcurl work and then ends the transfers that are
 * done. Completion, cancellation and timeout all go through finish, where removal from running_
 * lets only the first of them deliver an outcome. The loop's thread alone touches running_,
 * without a lock, while ports_ is shared with connectedPorts under the mutex.
 */
#include "Network/TransferEngine.h"

#include <thread>

#include "Core/FatalError.h"

namespace platform::detail {

TransferEngine& TransferEngine::shared() {
    // Never destroyed: transfers may still be running while the process exits.
    static auto* engine = new TransferEngine();
    return *engine;
}

TransferEngine::TransferEngine() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) fatalError("libcurl could not be initialised");
    multi_ = curl_multi_init();
    if (!multi_) fatalError("libcurl could not make its multi handle");
    curl_multi_setopt(multi_, CURLMOPT_PIPELINING, CURLPIPE_MULTIPLEX);
    // Started last, because the loop uses multi_ straight away.
    std::thread([this] { run(); }).detach();
}

Transfer::Id TransferEngine::start(std::shared_ptr<const URLRequest> request, Transfer::Finish finish) {
    const auto id = nextId_++;
    // Built on the caller's thread before the lock is taken, so setting up the handle delays
    // nobody else. Its idle time counts from here, not from when the loop picks it up.
    auto transfer = std::make_unique<Transfer>(id, std::move(request), std::move(finish));
    {
        std::lock_guard lock(mutex_);
        starting_.push_back(std::move(transfer));
    }
    // A wakeup sent while the loop is busy is not lost: libcurl makes the next poll return at
    // once.
    curl_multi_wakeup(multi_);
    return id;
}

void TransferEngine::cancel(Transfer::Id id) {
    {
        std::lock_guard lock(mutex_);
        cancelling_.push_back({id, {}});
    }
    curl_multi_wakeup(multi_);
}

void TransferEngine::run() {
    for (;;) {
        takeCommands();
        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        collectFinishedTransfers();
        noteConnectedPorts();
        // Waits for socket activity, libcurl's own next deadline or a wakeup from start, cancel or a timer.
        curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
}

void TransferEngine::takeCommands() {
    std::vector<std::unique_ptr<Transfer>> starting;
    std::vector<Command> cancelling;
    std::vector<Command> timeoutChecks;
    {
        std::lock_guard lock(mutex_);
        // The lists are emptied by swapping so that the work below runs unlocked; finish takes the
        // same mutex, which is not recursive.
        starting.swap(starting_);
        cancelling.swap(cancelling_);
        timeoutChecks.swap(timeoutChecks_);
    }
    // Starts first, so that a cancel or a timeout handed over in the same round finds its transfer.
    for (auto& transfer : starting) {
        auto& added = *running_.emplace(transfer->id(), std::move(transfer)).first->second;
        curl_multi_add_handle(multi_, added.handle());
        // An interval of zero or less sets no timer, so such a transfer has no idle limit here.
        if (added.timeoutInterval() > 0) scheduleTimeoutCheck(added, added.lastActivity() + added.timeoutInterval());
    }
    for (const auto& command : cancelling) {
        finish(command.id, [](Transfer& transfer) { transfer.fail(TransportErrorKind::cancelled, "cancelled"); });
    }
    for (const auto& command : timeoutChecks) checkTimeout(command.id);
}

void TransferEngine::scheduleTimeoutCheck(Transfer& transfer, DispatchTime deadline) {
    // The callback keeps the id rather than the transfer, which may be gone before the check is
    // taken up; checkTimeout then finds nothing.
    transfer.timer = transfer.clock().schedule(deadline, [this, id = transfer.id()] {
        {
            std::lock_guard lock(mutex_);
            timeoutChecks_.push_back({id, {}});
        }
        curl_multi_wakeup(multi_);
    });
}

// The timer was set for the last activity known then; if there has been some since, the wait starts again from it.
void TransferEngine::checkTimeout(Transfer::Id id) {
    const auto found = running_.find(id);
    if (found == running_.end()) return;
    auto& transfer = *found->second;
    const auto deadline = transfer.lastActivity() + transfer.timeoutInterval();
    // With an interval of 60, a transfer made at 0 is checked at 60; if data last moved at 45, the
    // deadline is now 105 and a new timer is set for that.
    if (transfer.clock().now() < deadline) return scheduleTimeoutCheck(transfer, deadline);
    finish(id, [](Transfer& timedOut) {
        timedOut.fail(TransportErrorKind::timedOut,
                      "no progress within " + std::to_string(timedOut.timeoutInterval()) + " s");
    });
}

void TransferEngine::finish(Transfer::Id id, const std::function<void(Transfer&)>& outcome) {
    const auto found = running_.find(id);
    if (found == running_.end()) return;
    auto transfer = std::move(found->second);
    running_.erase(found);
    {
        std::lock_guard lock(mutex_);
        ports_.erase(id);
    }
    // The handle must leave the multi handle before the transfer's destructor cleans it up, which
    // happens when this function returns.
    curl_multi_remove_handle(multi_, transfer->handle());
    transfer->clock().cancel(transfer->timer);
    outcome(*transfer);
}

std::vector<int> TransferEngine::connectedPorts() {
    std::lock_guard lock(mutex_);
    std::vector<int> ports;
    for (const auto& [id, port] : ports_) ports.push_back(port);
    return ports;
}

void TransferEngine::noteConnectedPorts() {
    std::map<Transfer::Id, int> ports;
    for (const auto& [id, transfer] : running_) {
        long port = 0;
        if (curl_easy_getinfo(transfer->handle(), CURLINFO_LOCAL_PORT, &port) == CURLE_OK && port > 0) {
            ports.emplace(id, static_cast<int>(port));
        }
    }
    std::lock_guard lock(mutex_);
    ports_ = std::move(ports);
}

void TransferEngine::collectFinishedTransfers() {
    int waiting = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &waiting)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Copied out first, because the message is no longer valid once finish removes the handle.
        const auto code = message->data.result;
        finish(Transfer::of(message->easy_handle).id(), [code](Transfer& transfer) { transfer.complete(code); });
    }
}

}  // namespace platform::detail
