#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "Dispatch/DispatchQueue.h"
#include "Network/URLSessionTask.h"

// The platform's loading object: makes tasks, keeps the ones that have not completed and lists them on request.
// Every session sends through the process's one transfer engine; completion handlers and task lists arrive on the
// session's delegate queue, a serial queue of its own.
class URLSession : public std::enable_shared_from_this<URLSession> {
public:
    using TaskList = std::vector<std::shared_ptr<URLSessionTask>>;

    URLSession();
    static const std::shared_ptr<URLSession>& shared();

    std::shared_ptr<URLSessionTask> dataTask(URLRequest request, URLSessionTask::CompletionHandler completion);
    // `body` replaces the request's own body.
    std::shared_ptr<URLSessionTask> uploadTask(URLRequest request, std::vector<std::uint8_t> body,
                                               URLSessionTask::CompletionHandler completion);

    // The tasks that have not completed yet, by kind, handed to `completion` on the delegate queue.
    void getTasksWithCompletionHandler(std::function<void(TaskList dataTasks, TaskList uploadTasks)> completion);

    DispatchQueue& delegateQueue() { return *delegateQueue_; }

private:
    std::shared_ptr<URLSessionTask> makeTask(URLSessionTask::Kind kind, URLRequest request,
                                             URLSessionTask::CompletionHandler completion);

    struct Registry {
        std::mutex mutex;
        std::uint64_t nextIdentifier = 1;
        std::map<std::uint64_t, std::shared_ptr<URLSessionTask>> tasks;
    };
    std::shared_ptr<DispatchQueue> delegateQueue_;
    std::shared_ptr<Registry> registry_;
};
