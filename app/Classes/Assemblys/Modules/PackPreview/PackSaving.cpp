/*
 * Saves a list of image urls to the photo library strictly in sequence, turning callback and main
 * queue work into blocking steps through promises and futures. Each url passes through download,
 * library write and progress display, and ends in exactly one of the outcome's three counters. It
 * must run off the main thread, which would otherwise wait for itself.
 */
#include "Assemblys/Modules/PackPreview/PackSaving.h"

#include <future>
#include <memory>

#include "Dispatch/DispatchQueue.h"
#include "ImageCache/DataContentsOfURL.h"

namespace {
std::shared_ptr<UIImage> downloadImage(const std::string& url) {
    const auto address = URL::fromString(url);
    if (!address) return nullptr;
    const auto data = dataWithContentsOfURL(*address);
    if (!data) return nullptr;
    const auto image = UIImage::fromData(*data);
    // An image that decodes to nothing counts as unreadable, just like a failed download.
    return image && !image->isEmpty() ? image : nullptr;
}

// The library's answer for the image; false when it never comes.
bool writeToLibrary(ImageServiceType& imageService, std::shared_ptr<UIImage> image) {
    // Shared, because the callback needs its own hold on the promise and a std::function must be
    // copyable.
    auto written = std::make_shared<std::promise<bool>>();
    auto answer = written->get_future();
    imageService.multiSaveImage(std::move(image), [written](bool success) { written->set_value(success); });
    try {
        return answer.get();
    } catch (const std::future_error&) {
        return false;
    }
}

// Runs `work` on the main queue and waits until it ran, or until the queue dropped it without running it.
void runOnMainAndWait(std::function<void()> work) {
    auto ran = std::make_shared<std::promise<void>>();
    auto done = ran->get_future();
    DispatchQueue::main().async([ran, work = std::move(work)] {
        work();
        ran->set_value();
    });
    done.wait();
}
}  // namespace

PackSavingOutcome saveImagesOneByOne(const std::vector<std::string>& urls, ImageServiceType& imageService,
                                     const std::function<void(int saved)>& showSaved) {
    PackSavingOutcome outcome;
    for (const auto& url : urls) {
        auto image = downloadImage(url);
        if (!image) {
            ++outcome.unreadable;
            // A failure skips only its own image; the rest of the pack is still tried.
            continue;
        }
        if (!writeToLibrary(imageService, std::move(image))) {
            ++outcome.unwritten;
            continue;
        }
        ++outcome.saved;
        // Capturing showSaved by reference is fine here because the call waits for the closure to
        // run. The count is copied.
        runOnMainAndWait([&showSaved, saved = outcome.saved] { showSaved(saved); });
    }
    return outcome;
}
