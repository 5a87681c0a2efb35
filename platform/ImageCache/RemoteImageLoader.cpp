#include "ImageCache/RemoteImageLoader.h"

#include <algorithm>
#include <thread>

#include "Dispatch/DispatchQueue.h"
#include "ImageIO/ImageCodec.h"

struct RemoteImageLoader::Load {
    std::shared_ptr<ImageLoadTask> task;
    URL url;
    std::shared_ptr<const ImageProcessing> processing;
    std::shared_ptr<RemoteImageCache> cache;
    bool keepOriginalImage;
    bool decodeInBackground;

    const std::string& key() const { return url.absoluteString(); }
    std::string identifier() const { return processing->identifier(); }
    void fail(ImageLoadError::Kind kind, int statusCode = 0, std::optional<TransportError> transport = {}) const {
        task->complete(ImageLoadError{kind, statusCode, std::move(transport), key()});
    }
    void succeed(std::shared_ptr<UIImage> image, ImageOrigin origin) const {
        task->complete(RetrievedImage{std::move(image), origin, url});
    }
};

namespace {
// Each decode holds a downloaded photo and its pixels, and each thread that decodes keeps an allocator arena of its
// own; decodes beyond a few at once only hold more of both, while the cores they would take are the ones the main
// thread and the downloads need. A screenful of tiles still decodes in a couple of rounds.
constexpr unsigned maximumDecodeWidth = 4;
std::size_t decodeWidth() { return std::clamp(std::thread::hardware_concurrency(), 2u, maximumDecodeWidth); }
}  // namespace

RemoteImageLoader& RemoteImageLoader::shared() {
    static RemoteImageLoader loader;
    return loader;
}

RemoteImageLoader::RemoteImageLoader()
    : downloads_(URLSession::shared()),
      decoding_(DispatchQueue::makeBounded("image-decoding", decodeWidth(), QualityOfService::userInitiated)) {}

std::shared_ptr<ImageLoadTask> RemoteImageLoader::retrieveImage(const URL& url, ImageLoadOptions options,
                                                                ImageLoadCompletion completion) {
    auto load = std::make_shared<Load>(Load{
        .task = std::make_shared<ImageLoadTask>(url, std::move(completion), downloads_),
        .url = url,
        .processing = options.processing ? std::move(options.processing) : ImageProcessing::passThrough(),
        .cache = options.cache ? std::move(options.cache) : RemoteImageCache::standard(),
        .keepOriginalImage = options.keepOriginalImage,
        .decodeInBackground = options.decodeInBackground,
    });
    const auto identifier = load->identifier();
    if (auto image = load->cache->memory().image(load->key(), identifier)) {
        load->succeed(std::move(image), ImageOrigin::memory);
    } else if (load->cache->disk().contains(load->key(), identifier)) {
        decoding_->async([this, load] { readFromDisk(load); });
    } else {
        // Joined here and now, so that loads started one after the other share the download.
        download(load);
    }
    return load->task;
}

void RemoteImageLoader::readFromDisk(const std::shared_ptr<Load>& load) {
    if (load->task->isCancelled()) return;
    if (auto image = load->cache->imageFromDisk(load->key(), load->identifier())) {
        return load->succeed(std::move(image), ImageOrigin::disk);
    }
    download(load);
}

void RemoteImageLoader::download(const std::shared_ptr<Load>& load) {
    load->task->waitFor(downloads_.join(load->url, [load, decoding = decoding_](
                                                       std::shared_ptr<const TransportResult> result) {
        // Off the session's delegate queue at once: it serves every download.
        decoding->async([load, result = std::move(result)] { downloaded(load, result); });
    }));
}

void RemoteImageLoader::downloaded(const std::shared_ptr<Load>& load,
                                   const std::shared_ptr<const TransportResult>& result) {
    if (const auto* error = std::get_if<TransportError>(result.get())) {
        return load->fail(ImageLoadError::Kind::transport, 0, *error);
    }
    const auto& response = std::get<HTTPResponse>(*result);
    if (response.statusCode < 200 || response.statusCode > 299) {
        return load->fail(ImageLoadError::Kind::badStatus, response.statusCode);
    }
    if (load->processing->isPassThrough() && !load->decodeInBackground) {
        decodeOnMain(load, result);
    } else {
        decodeHere(load, result);
    }
}

void RemoteImageLoader::decodeHere(const std::shared_ptr<Load>& load,
                                   const std::shared_ptr<const TransportResult>& result) {
    if (load->task->isCancelled()) return;
    const auto& data = std::get<HTTPResponse>(*result).body;
    auto image = load->processing->process(data);
    if (!image) return load->fail(ImageLoadError::Kind::undecodable);
    auto& cache = *load->cache;
    const auto identifier = load->identifier();
    cache.memory().insert(load->key(), identifier, image);
    if (load->processing->isPassThrough()) {
        cache.storeOnDisk(*image, data, load->key(), identifier);
        return load->succeed(std::move(image), ImageOrigin::network);
    }
    // The original is on disk before the image shows: a screen may ask the cache for it at once.
    if (load->keepOriginalImage) cache.disk().write(load->key(), {}, data, 1);
    // The processed copy only serves later loads, and encoding and writing it takes about a third of a decode, so the
    // image is handed over first. The copy follows on this thread, so the decodes queued behind it wait as before and
    // a burst of loads ends no later. A process that ends mid-write leaves an unfinished temporary file, which the
    // next start removes.
    load->succeed(image, ImageOrigin::network);
    const auto original = platform::ImageCodec::inspect(data);
    cache.storeOnDisk(*image, std::nullopt, load->key(), identifier,
                      original ? std::optional(original->format) : std::nullopt);
}

void RemoteImageLoader::decodeOnMain(const std::shared_ptr<Load>& load,
                                     const std::shared_ptr<const TransportResult>& result) {
    const auto& data = std::get<HTTPResponse>(*result).body;
    if (!platform::ImageCodec::inspect(data)) return load->fail(ImageLoadError::Kind::undecodable);
    // The file goes to disk first, so that it is there by the time the completion runs.
    load->cache->disk().write(load->key(), {}, data, 1);
    DispatchQueue::main().async([load, result] {
        if (load->task->isCancelled()) return;
        auto image = load->processing->process(std::get<HTTPResponse>(*result).body);
        if (!image) {
            load->cache->disk().remove(load->key(), {});
            return load->fail(ImageLoadError::Kind::undecodable);
        }
        load->cache->memory().insert(load->key(), {}, image);
        load->succeed(std::move(image), ImageOrigin::network);
    });
}
