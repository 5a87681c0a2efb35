#include "Network/RequestSender.h"

#include "Network/RequestEncoding.h"

namespace platform::detail {

RequestSender::RequestSender(std::vector<std::shared_ptr<RequestPlugin>> plugins, DispatchQueue& completionQueue,
                             std::shared_ptr<URLSession> session)
    : plugins_(std::make_shared<const std::vector<std::shared_ptr<RequestPlugin>>>(std::move(plugins))),
      completionQueue_(completionQueue),
      session_(std::move(session)) {}

std::shared_ptr<RequestHandle> RequestSender::send(const RequestTarget& target, Completion completion) const {
    auto [request, isUpload] = prepareRequest(target);
    for (const auto& plugin : *plugins_) plugin->willSend(request);
    // The handler runs while its task completes, so the task it finds in the slot is alive, and the task keeps the
    // request the plugins are shown. Requests still running keep the plugins alive after the provider is gone. The
    // completion queue is the main queue or another that lives as long as the process.
    auto taskSlot = std::make_shared<std::weak_ptr<URLSessionTask>>();
    auto handler = [plugins = plugins_, &queue = completionQueue_, taskSlot, sentAt = DispatchTime::now(),
                    completion = std::move(completion)](TransportResult result) mutable {
        queue.async([plugins, task = taskSlot->lock(), sentAt, completion = std::move(completion),
                     result = std::move(result)] {
            const auto duration = DispatchTime::now() - sentAt;
            for (const auto& plugin : *plugins) plugin->didReceive(task->originalRequest(), result, duration);
            completion(result);
        });
    };
    std::shared_ptr<URLSessionTask> task;
    if (isUpload) {
        auto body = std::move(request.httpBody);
        task = session_->uploadTask(std::move(request), std::move(body), std::move(handler));
    } else {
        task = session_->dataTask(std::move(request), std::move(handler));
    }
    *taskSlot = task;
    task->resume();
    return std::make_shared<RequestHandle>(std::move(task));
}

}  // namespace platform::detail
