/*
 * Turns an asynchronous download into a blocking call. The caller starts a data task and sleeps on
 * a condition variable until the completion handler stores the result under the same mutex.
 */
#include "ImageCache/DataContentsOfURL.h"

#include <condition_variable>
#include <memory>
#include <mutex>

#include "Core/FatalError.h"
#include "Dispatch/BackgroundActivity.h"
#include "Dispatch/Thread.h"
#include "Network/URLSession.h"

std::optional<std::vector<std::uint8_t>> dataWithContentsOfURL(const URL& url) {
    if (platform::Thread::isMainThread()) {
        fatalError("dataWithContentsOfURL waits for the whole download; call it from a background queue, not the "
                   "main thread");
    }
    struct Wait {
        std::mutex mutex;
        std::condition_variable arrived;
        std::optional<TransportResult> result;
        platform::BackgroundActivity::BlockedWait blocked;
    };
    // Shared with the handler, which may still be unlocking the mutex or notifying when the caller
    // returns.
    const auto wait = std::make_shared<Wait>();
    URLSession::shared()->dataTask(URLRequest(url), [wait](TransportResult result) {
        std::lock_guard lock(wait->mutex);
        wait->result = std::move(result);
        wait->blocked.wake();
        wait->arrived.notify_all();
    })->resume();
    std::unique_lock lock(wait->mutex);
    // The mutex is held, so the handler can't store its result and call wake between this check
    // and suspend.
    if (!wait->result) wait->blocked.suspend();
    wait->arrived.wait(lock, [&] { return wait->result.has_value(); });
    auto* response = std::get_if<HTTPResponse>(&*wait->result);
    if (!response || response->statusCode < 200 || response->statusCode > 299) return std::nullopt;
    return std::move(response->body);
}
