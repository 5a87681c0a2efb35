#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "Dispatch/DispatchTime.h"

enum class QualityOfService { userInteractive, userInitiated, default_, utility, background };

// A place to run work. The main queue is serial and runs on the main thread only while its run loop runs
// (MainRunLoop); the global queues are concurrent and share one bounded pool of threads, higher qualities of service
// first; serial queues run their work one item at a time, in order, on that pool.
class DispatchQueue {
public:
    using Work = std::function<void()>;

    virtual ~DispatchQueue() = default;
    DispatchQueue(const DispatchQueue&) = delete;
    DispatchQueue& operator=(const DispatchQueue&) = delete;

    static DispatchQueue& main();
    static DispatchQueue& global(QualityOfService quality = QualityOfService::default_);
    static std::shared_ptr<DispatchQueue> makeSerial(std::string label,
                                                     QualityOfService quality = QualityOfService::default_);
    // Runs at most `width` items at once (at least one), starting them in the order they came, on the same pool.
    static std::shared_ptr<DispatchQueue> makeBounded(std::string label, std::size_t width,
                                                      QualityOfService quality = QualityOfService::default_);

    virtual void async(Work work) = 0;
    // Hands `work` to this queue once the current clock reaches `deadline`.
    virtual void asyncAfter(DispatchTime deadline, Work work);

    const std::string& label() const { return label_; }

protected:
    explicit DispatchQueue(std::string label) : label_(std::move(label)) {}

private:
    std::string label_;
};
