#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ImageCache/ImageDiskCache.h"
#include "ImageCache/ImageMemoryCache.h"
#include "ImageCache/ImageOrigin.h"
#include "ImageIO/ImageCodec.h"

// The cache of downloaded images: decoded images in memory, their data on disk. An entry is keyed by a text (for a
// download, the URL text) and the identifier of the processing that made the image; the original image of a URL is
// the entry with the empty identifier. Always owned by a std::shared_ptr. Safe to use from any thread; completions
// run on the main queue.
class RemoteImageCache : public std::enable_shared_from_this<RemoteImageCache> {
public:
    // The memory limit keeps a phone app within its budget while it scrolls through grids of downsampled images: it
    // holds some eighty 120-point tiles at scale 3 (several screenfuls), or two full-screen images. The disk limit
    // is what a phone app's caches may take without the user minding.
    static constexpr std::size_t defaultMemoryLimit = 32 * 1024 * 1024;
    static constexpr std::uint64_t defaultDiskLimit = 256 * 1024 * 1024;

    explicit RemoteImageCache(std::filesystem::path folder, std::size_t memoryLimit = defaultMemoryLimit,
                              std::uint64_t diskLimit = defaultDiskLimit);

    // The default cache, in the folder "images" under DataFolders::cache(); made on first use.
    static const std::shared_ptr<RemoteImageCache>& standard();

    ImageMemoryCache& memory() { return memory_; }
    ImageDiskCache& disk() { return disk_; }

    // Whether memory or disk holds an image under the key for that processing.
    bool isCached(std::string_view key, std::string_view processorIdentifier = {}) const;

    using Retrieval = std::function<void(std::optional<CachedImage>)>;
    // Looks in memory, then on disk (an image read from disk is kept in memory too); `completion` gets the image and
    // where it was found, or none when neither holds it or the disk's copy is damaged (which is then deleted).
    void imageForKey(std::string key, std::string processorIdentifier, Retrieval completion);
    // The disk half of imageForKey, done on the calling thread (a background one: it blocks for the read).
    std::shared_ptr<UIImage> imageFromDisk(std::string_view key, std::string_view processorIdentifier);

    // Keeps `image` in memory and, unless `toDisk` is false, on disk: as `data` when given (the file it was decoded
    // from), else as PNG. The disk is written in the background; `completion`, when given, runs on the main queue
    // once it is done.
    void store(std::shared_ptr<UIImage> image, std::optional<std::vector<std::uint8_t>> data, std::string key,
               std::string processorIdentifier = {}, bool toDisk = true, std::function<void()> completion = nullptr);
    // The disk half of store, done on the calling thread (a background one: it blocks for the write). Without
    // `data`, an image made from a JPEG is kept as JPEG, as the library's default serializer does (a tenth of the
    // work of PNG for a thumbnail), anything else as PNG.
    void storeOnDisk(const UIImage& image, std::optional<std::span<const std::uint8_t>> data, std::string_view key,
                     std::string_view processorIdentifier,
                     std::optional<platform::ImageFormat> originalFormat = std::nullopt);

    void clearMemory();
    // Deletes every file in the background; `completion`, when given, runs on the main queue afterwards.
    void clearDisk(std::function<void()> completion = nullptr);

private:
    ImageMemoryCache memory_;
    ImageDiskCache disk_;
};
