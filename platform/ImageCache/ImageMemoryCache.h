#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "UIKit/UIImage.h"

// Decoded images in memory, bounded by their cost: the bytes of their pixels. Past the limit the least recently used
// images go first; an image that alone costs more than the limit is not kept. Safe to use from any thread.
class ImageMemoryCache {
public:
    explicit ImageMemoryCache(std::size_t totalCostLimit);

    // The image under the key and the processing's identifier, counted as a use; null when there is none.
    std::shared_ptr<UIImage> image(std::string_view key, std::string_view processorIdentifier);
    bool contains(std::string_view key, std::string_view processorIdentifier) const;
    void insert(std::string_view key, std::string_view processorIdentifier, std::shared_ptr<UIImage> image);
    void remove(std::string_view key, std::string_view processorIdentifier);
    void removeAll();

    std::size_t totalCost() const;
    std::size_t totalCostLimit() const;
    // A lower limit lets go of the least recently used images at once.
    void setTotalCostLimit(std::size_t limit);

    static std::size_t costOf(const UIImage& image) { return image.bitmap().byteCount(); }

private:
    using Key = std::pair<std::string, std::string>;
    struct Item {
        Key key;
        std::shared_ptr<UIImage> image;
        std::size_t cost;
    };

    void trim();  // with mutex_ held
    void erase(std::list<Item>::iterator item);

    mutable std::mutex mutex_;
    std::list<Item> items_;  // most recently used first
    std::map<Key, std::list<Item>::iterator> index_;
    std::size_t totalCost_ = 0;
    std::size_t totalCostLimit_;
};
