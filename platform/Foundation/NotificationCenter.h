#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "Dispatch/DispatchQueue.h"

// A message broadcast within the process: its name, the object it is about (an identity, never dereferenced) and
// extra information.
struct Notification {
    std::string name;
    const void* object = nullptr;
    std::map<std::string, std::any> userInfo;
};

// Delivers posted notifications to the blocks observing their name. Safe to use from any thread; a block may add and
// remove observers, itself included.
class NotificationCenter {
public:
    using Block = std::function<void(const Notification&)>;

    // What addObserver returns; removeObserver takes it back. Dropping it does not end the observation.
    class ObserverToken {
    public:
        friend bool operator==(const ObserverToken&, const ObserverToken&) = default;

    private:
        friend class NotificationCenter;
        explicit ObserverToken(std::uint64_t id) : id_(id) {}
        std::uint64_t id_;
    };

    static NotificationCenter& defaultCenter();

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // Hands the notification to every observer of `name` that watches `object` or any object, in the order they
    // were added: to its queue, or, for an observer without one, by calling its block before post returns.
    void post(std::string name, const void* object = nullptr, std::map<std::string, std::any> userInfo = {});

    // Observes notifications named `name` about `object` (about any object when it is null). The block runs on
    // `queue` (which must outlive the observation), or on the posting thread when `queue` is null.
    ObserverToken addObserver(std::string name, const void* object, DispatchQueue* queue, Block block);

    // Ends an observation: from now on its block is not called, not even for a notification posted earlier whose
    // delivery is still waiting on the observer's queue. An unknown or already removed token is ignored.
    void removeObserver(const ObserverToken& token);

private:
    struct Observation;

    std::mutex mutex_;
    std::map<std::uint64_t, std::shared_ptr<Observation>> observations_;
    std::uint64_t nextId_ = 1;
};
