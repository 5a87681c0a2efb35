#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Foundation/URL.h"
#include "Network/TransportResult.h"
#include "Network/URLSession.h"

namespace platform::detail {

// The image downloads in flight, one per URL however many loads wait for it. A load joins the download of its URL
// (starting it when there is none) and may leave it again; the download is cancelled only when the last load has
// left. At most maximumRunning downloads run at once; the others wait their turn in the order they were asked for,
// not yet sent (so their timeout has not begun), so that a grid of many images opens no more connections than a server
// serves at once (the loader bounds its decodes on its own). Safe to use from any thread; deliveries run on the
// session's delegate queue and must hand heavy work on.
class SharedDownloads {
public:
    using Delivery = std::function<void(std::shared_ptr<const TransportResult>)>;
    struct Ticket {
        std::string url;
        std::uint64_t id = 0;
    };

    // Requests time out after this long without progress, on the current clock.
    static constexpr TimeInterval timeoutInterval = 15;
    static constexpr std::size_t maximumRunning = 6;

    explicit SharedDownloads(std::shared_ptr<URLSession> session);

    Ticket join(const URL& url, Delivery delivery);
    // The delivery of a ticket that has left is never called.
    void leave(const Ticket& ticket);

private:
    struct Download {
        std::shared_ptr<URLSessionTask> task;
        std::map<std::uint64_t, Delivery> waiting;
        bool sent = false;
    };
    struct State {
        std::mutex mutex;
        // Every download that loads wait for, sent or still in the queue.
        std::map<std::string, std::shared_ptr<Download>> running;
        std::deque<std::shared_ptr<Download>> queued;
        std::size_t sent = 0;
        std::uint64_t nextId = 1;
    };

    // Under the lock: marks the next queued downloads sent while there is room, and gives their tasks to resume.
    static std::vector<std::shared_ptr<URLSessionTask>> sendQueued(State& state);
    static void resume(const std::vector<std::shared_ptr<URLSessionTask>>& tasks);
    static void finish(const std::shared_ptr<State>& state, const std::string& url,
                       const std::shared_ptr<Download>& download, TransportResult result);

    std::shared_ptr<URLSession> session_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform::detail
