/*
 * Keeps images in a list ordered by use, with a map from key to list position for the lookup. The
 * map, the list and the running cost total change together under one mutex, which trim and erase
 * expect their caller to hold. Evicting an image drops only the cache's reference, so an image
 * still in use elsewhere lives on.
 */
#include "ImageCache/ImageMemoryCache.h"

namespace {
std::pair<std::string, std::string> keyOf(std::string_view key, std::string_view processorIdentifier) {
    return {std::string(key), std::string(processorIdentifier)};
}
}  // namespace

ImageMemoryCache::ImageMemoryCache(std::size_t totalCostLimit) : totalCostLimit_(totalCostLimit) {}

std::shared_ptr<UIImage> ImageMemoryCache::image(std::string_view key, std::string_view processorIdentifier) {
    std::lock_guard lock(mutex_);
    const auto found = index_.find(keyOf(key, processorIdentifier));
    if (found == index_.end()) return nullptr;
    // Splicing relinks the node without moving it, so the iterator stored in index_ stays valid.
    items_.splice(items_.begin(), items_, found->second);
    return found->second->image;
}

bool ImageMemoryCache::contains(std::string_view key, std::string_view processorIdentifier) const {
    std::lock_guard lock(mutex_);
    return index_.contains(keyOf(key, processorIdentifier));
}

void ImageMemoryCache::insert(std::string_view key, std::string_view processorIdentifier,
                              std::shared_ptr<UIImage> image) {
    if (!image) return;
    std::lock_guard lock(mutex_);
    auto entryKey = keyOf(key, processorIdentifier);
    // The old entry goes first, so its cost is not counted twice. It stays gone even when the new
    // image is too large to keep, and a lookup then misses instead of returning the outdated
    // image.
    if (const auto found = index_.find(entryKey); found != index_.end()) erase(found->second);
    const auto cost = costOf(*image);
    if (cost > totalCostLimit_) return;
    items_.push_front({entryKey, std::move(image), cost});
    index_.emplace(std::move(entryKey), items_.begin());
    totalCost_ += cost;
    trim();
}

void ImageMemoryCache::remove(std::string_view key, std::string_view processorIdentifier) {
    std::lock_guard lock(mutex_);
    if (const auto found = index_.find(keyOf(key, processorIdentifier)); found != index_.end()) erase(found->second);
}

void ImageMemoryCache::removeAll() {
    std::lock_guard lock(mutex_);
    items_.clear();
    index_.clear();
    totalCost_ = 0;
}

std::size_t ImageMemoryCache::totalCost() const {
    std::lock_guard lock(mutex_);
    return totalCost_;
}

std::size_t ImageMemoryCache::totalCostLimit() const {
    std::lock_guard lock(mutex_);
    return totalCostLimit_;
}

void ImageMemoryCache::setTotalCostLimit(std::size_t limit) {
    std::lock_guard lock(mutex_);
    totalCostLimit_ = limit;
    trim();
}

// Evicts from the back of the list. With a limit of 100 and costs of 40 and 40, inserting 30 makes
// 110, so the oldest image goes and 70 remain.
void ImageMemoryCache::trim() {
    while (totalCost_ > totalCostLimit_ && !items_.empty()) erase(std::prev(items_.end()));
}

void ImageMemoryCache::erase(std::list<Item>::iterator item) {
    totalCost_ -= item->cost;
    // The index is cleared first because the key it is looked up by lives in the list item.
    index_.erase(item->key);
    items_.erase(item);
}
