/*
 * Joins the memory and disk caches into one lookup and one store. Lookups try memory first and
 * copy what they find on disk into memory; stores fill memory at once and the disk afterwards.
 * Work posted to a background queue holds a shared reference to the cache, so the cache outlives
 * it, and completions go back through the main queue.
 */
#include "ImageCache/RemoteImageCache.h"

#include "Core/DataFolders.h"
#include "Dispatch/DispatchQueue.h"
#include "ImageIO/ImageCodec.h"

namespace {
void onMain(std::function<void()> completion) {
    if (completion) DispatchQueue::main().async(std::move(completion));
}
}  // namespace

RemoteImageCache::RemoteImageCache(std::filesystem::path folder, std::size_t memoryLimit, std::uint64_t diskLimit)
    : memory_(memoryLimit), disk_(std::move(folder), diskLimit) {}

const std::shared_ptr<RemoteImageCache>& RemoteImageCache::standard() {
    static const auto cache = std::make_shared<RemoteImageCache>(platform::DataFolders::cache() / "images");
    return cache;
}

// Neither check counts as a use in the memory cache's eviction order. The answer can be outdated
// by the time the image is fetched, so callers still have to handle a miss.
bool RemoteImageCache::isCached(std::string_view key, std::string_view processorIdentifier) const {
    return memory_.contains(key, processorIdentifier) || disk_.contains(key, processorIdentifier);
}

// The completion is called without a check, so it must not be empty.
void RemoteImageCache::imageForKey(std::string key, std::string processorIdentifier, Retrieval completion) {
    if (auto image = memory_.image(key, processorIdentifier)) {
        // Queued even though the image is at hand, so the completion never runs inside this call,
        // wherever the image is found.
        DispatchQueue::main().async([completion = std::move(completion), image = std::move(image)] {
            completion(CachedImage{image, ImageOrigin::memory});
        });
        return;
    }
    DispatchQueue::global(QualityOfService::userInitiated)
        .async([self = shared_from_this(), key = std::move(key), processorIdentifier = std::move(processorIdentifier),
                completion = std::move(completion)]() mutable {
            std::optional<CachedImage> found;
            if (auto image = self->imageFromDisk(key, processorIdentifier)) {
                found = CachedImage{std::move(image), ImageOrigin::disk};
            }
            DispatchQueue::main().async([completion = std::move(completion), found = std::move(found)] {
                completion(found);
            });
        });
}

std::shared_ptr<UIImage> RemoteImageCache::imageFromDisk(std::string_view key, std::string_view processorIdentifier) {
    const auto entry = disk_.read(key, processorIdentifier);
    if (!entry) return nullptr;
    // The scale saved with the entry restores the image's size in points, which a thumbnail's
    // encoded pixels alone do not give.
    auto image = UIImage::fromData(entry->data, entry->scale);
    if (!image) {
        // Deleting the unreadable entry lets later lookups miss at once, and the loader answers a
        // null from here with a new download.
        disk_.remove(key, processorIdentifier);
        return nullptr;
    }
    memory_.insert(key, processorIdentifier, image);
    return image;
}

void RemoteImageCache::store(std::shared_ptr<UIImage> image, std::optional<std::vector<std::uint8_t>> data,
                             std::string key, std::string processorIdentifier, bool toDisk,
                             std::function<void()> completion) {
    // Without an image nothing is stored, even when data is given, but the completion still runs.
    if (!image) return onMain(std::move(completion));
    // Done before the disk work is queued, so a lookup right after this call can already find the
    // image in memory.
    memory_.insert(key, processorIdentifier, image);
    if (!toDisk) return onMain(std::move(completion));
    DispatchQueue::global(QualityOfService::utility)
        .async([self = shared_from_this(), image = std::move(image), data = std::move(data), key = std::move(key),
                processorIdentifier = std::move(processorIdentifier), completion = std::move(completion)]() mutable {
            // The span only points into the vector, which the closure owns until the write is
            // over.
            self->storeOnDisk(*image, data ? std::optional<std::span<const std::uint8_t>>(*data) : std::nullopt, key,
                        processorIdentifier);
            onMain(std::move(completion));
        });
}

void RemoteImageCache::storeOnDisk(const UIImage& image, std::optional<std::span<const std::uint8_t>> data,
                                   std::string_view key, std::string_view processorIdentifier,
                                   std::optional<platform::ImageFormat> originalFormat) {
    // Given data is written unchanged and originalFormat is then ignored; encoding again would
    // cost time and, for a JPEG, quality.
    if (data) {
        disk_.write(key, processorIdentifier, *data, image.scale());
        return;
    }
    // An empty originalFormat compares unequal to jpeg, so an unknown format falls to PNG, which
    // is lossless.
    const auto encoded = originalFormat == platform::ImageFormat::jpeg
                             ? platform::ImageCodec::encodeJPEG(image.bitmap(), 1)
                             : platform::ImageCodec::encodePNG(image.bitmap());
    // An encoder that returns no bytes leaves the disk as it was, so no empty entry is written.
    if (!encoded.empty()) disk_.write(key, processorIdentifier, encoded, image.scale());
}

void RemoteImageCache::clearMemory() { memory_.removeAll(); }

// Only the disk is emptied; images in memory are still found until clearMemory is called or they
// are evicted.
void RemoteImageCache::clearDisk(std::function<void()> completion) {
    DispatchQueue::global(QualityOfService::utility)
        .async([self = shared_from_this(), completion = std::move(completion)]() mutable {
            self->disk_.removeAll();
            onMain(std::move(completion));
        });
}
