/*
 * Makes tasks and keeps a registry of those that have not completed. Data and upload tasks are
 * both made by makeTask, which numbers each one and files it under its number; a callback given to
 * the task takes it out again. Making, removing and listing tasks all lock the registry's mutex.
 * The serial delegate queue is handed to each task and also delivers the listing.
 */
#include "Network/URLSession.h"

URLSession::URLSession()
    : delegateQueue_(DispatchQueue::makeSerial("URLSession.delegate", QualityOfService::userInitiated)),
      registry_(std::make_shared<Registry>()) {}

const std::shared_ptr<URLSession>& URLSession::shared() {
    static const auto session = std::make_shared<URLSession>();
    return session;
}

std::shared_ptr<URLSessionTask> URLSession::makeTask(URLSessionTask::Kind kind, URLRequest request,
                                                     URLSessionTask::CompletionHandler completion) {
    std::lock_guard lock(registry_->mutex);
    const auto identifier = registry_->nextIdentifier++;
    // A completed task leaves the registry; the registry, not the session, is what it holds on to.
    auto forget = [registry = std::weak_ptr(registry_)](std::uint64_t completed) {
        // Fails once the session's registry is gone, and then there is nothing to erase. A strong
        // pointer would make registry and task keep each other alive.
        if (const auto alive = registry.lock()) {
            std::lock_guard registryLock(alive->mutex);
            alive->tasks.erase(completed);
        }
    };
    auto task = std::make_shared<URLSessionTask>(identifier, kind, std::move(request), std::move(completion),
                                                 delegateQueue_, std::move(forget));
    // Filed before the caller has the task and can resume it, so completion cannot come before the
    // entry exists.
    registry_->tasks.emplace(identifier, task);
    return task;
}

std::shared_ptr<URLSessionTask> URLSession::dataTask(URLRequest request,
                                                     URLSessionTask::CompletionHandler completion) {
    return makeTask(URLSessionTask::Kind::data, std::move(request), std::move(completion));
}

std::shared_ptr<URLSessionTask> URLSession::uploadTask(URLRequest request, std::vector<std::uint8_t> body,
                                                       URLSessionTask::CompletionHandler completion) {
    // Replaces whatever body the request already carried.
    request.httpBody = std::move(body);
    return makeTask(URLSessionTask::Kind::upload, std::move(request), std::move(completion));
}

void URLSession::getTasksWithCompletionHandler(std::function<void(TaskList, TaskList)> completion) {
    TaskList dataTasks;
    TaskList uploadTasks;
    {
        std::lock_guard lock(registry_->mutex);
        for (const auto& [identifier, task] : registry_->tasks) {
            (task->kind() == URLSessionTask::Kind::upload ? uploadTasks : dataTasks).push_back(task);
        }
    }
    // Runs after the lock is released, with a snapshot: some of the listed tasks may have
    // completed by then.
    delegateQueue_->async([completion = std::move(completion), dataTasks = std::move(dataTasks),
                           uploadTasks = std::move(uploadTasks)] { completion(dataTasks, uploadTasks); });
}
