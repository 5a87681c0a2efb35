/*
 * Broadcasts notifications to registered blocks within the process. Posting collects the matching
 * observations under the mutex, then delivers outside it, either directly or through each
 * observer's queue. Observations are shared, so one that is removed meanwhile stays alive until
 * its pending deliveries are done, and its removed flag silences them.
 */
#include "Foundation/NotificationCenter.h"

#include <atomic>
#include <utility>
#include <vector>

struct NotificationCenter::Observation {
    std::string name;
    const void* object = nullptr;
    DispatchQueue* queue = nullptr;
    Block block;
    // Atomic because removeObserver sets it under the mutex while deliver reads it without.
    std::atomic<bool> removed = false;

    bool observes(const Notification& notification) const {
        return notification.name == name && (!object || object == notification.object);
    }
    void deliver(const Notification& notification) const {
        if (!removed) block(notification);
    }
};

NotificationCenter& NotificationCenter::defaultCenter() {
    // Never destroyed: other threads may still post while static objects are torn down at exit.
    static auto* center = new NotificationCenter();
    return *center;
}

void NotificationCenter::post(std::string name, const void* object, std::map<std::string, std::any> userInfo) {
    // One immutable copy is shared by all receivers, since queued deliveries may run after post
    // has returned.
    const auto notification =
        std::make_shared<const Notification>(Notification{std::move(name), object, std::move(userInfo)});
    std::vector<std::shared_ptr<Observation>> receivers;
    {
        std::lock_guard lock(mutex_);
        // Ids only grow and the map is ordered by them, so receivers are collected in the order
        // they were added.
        for (const auto& [id, observation] : observations_) {
            if (observation->observes(*notification)) receivers.push_back(observation);
        }
    }
    // Blocks run without the lock, so that they may add and remove observers.
    for (const auto& receiver : receivers) {
        if (receiver->queue) {
            receiver->queue->async([receiver, notification] { receiver->deliver(*notification); });
        } else {
            receiver->deliver(*notification);
        }
    }
}

NotificationCenter::ObserverToken NotificationCenter::addObserver(std::string name, const void* object,
                                                                  DispatchQueue* queue, Block block) {
    auto observation = std::make_shared<Observation>();
    observation->name = std::move(name);
    observation->object = object;
    observation->queue = queue;
    observation->block = std::move(block);
    std::lock_guard lock(mutex_);
    const auto id = nextId_++;
    observations_.emplace(id, std::move(observation));
    return ObserverToken(id);
}

void NotificationCenter::removeObserver(const ObserverToken& token) {
    std::lock_guard lock(mutex_);
    const auto found = observations_.find(token.id_);
    if (found == observations_.end()) return;
    // Set before erasing because a post may already hold this observation in its list or in a
    // queued block; erasing alone would not stop those deliveries.
    found->second->removed = true;
    observations_.erase(found);
}
