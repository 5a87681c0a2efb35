// JPEG encoding of ten 12-megapixel photos at quality 0.5 on the global queues at once, as the photo choice does,
// against cjpeg -quality 50 run on the same photos one after another.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchSupport.h"
#include "CameraPhoto.h"
#include "Dispatch/DispatchGroup.h"
#include "Dispatch/DispatchQueue.h"
#include "Dispatch/MainRunLoop.h"
#include "ImageIO/ImageCodec.h"

namespace {

constexpr int photoCount = 10;

// cjpeg reads binary PPM.
void writePPM(const std::filesystem::path& path, const platform::Bitmap& bitmap) {
    const std::string header = "P6\n" + std::to_string(bitmap.width) + " " + std::to_string(bitmap.height) + "\n255\n";
    std::vector<unsigned char> bytes(header.begin(), header.end());
    // PPM has no alpha, so three of every four bytes are copied: 48,000,000 bytes of a 4000 x 3000
    // photo become 36,000,000 after the header.
    for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        bytes.insert(bytes.end(), bitmap.rgba.begin() + std::ptrdiff_t(i), bitmap.rgba.begin() + std::ptrdiff_t(i + 3));
    }
    bench::writeFile(path, bytes);
}

std::filesystem::path numbered(const bench::ScratchFolder& folder, const char* stem, int index, const char* suffix) {
    return folder / (stem + std::to_string(index) + suffix);
}

}  // namespace

int main() {
    const bench::ScratchFolder folder;
    std::vector<platform::Bitmap> photos;
    for (int i = 0; i < photoCount; ++i) {
        // Seeds 1 to 10 give ten different photos, and each is written out as PPM so that cjpeg
        // encodes the same pixels.
        photos.push_back(imagebench::cameraPhoto(4000, 3000, unsigned(i + 1)));
        writePPM(numbered(folder, "photo", i, ".ppm"), photos.back());
    }

    // Sized before the blocks start, so that each one writes its own element without a lock and
    // the vector never reallocates under them.
    std::vector<std::size_t> ourSizes(photoCount);
    const auto ours = bench::medianTime(15, [&] {
        std::atomic<int> failures = 0;
        DispatchGroup group;
        for (int i = 0; i < photoCount; ++i) {
            // Entered before the block is queued; entering inside the block could let the group
            // look empty, and notify fire, before all ten had begun.
            group.enter();
            // The loop variable is copied because it changes while blocks wait. The rest is held
            // by reference, which works because this run does not return until the group has
            // finished; a time-out ends the process instead.
            DispatchQueue::global(QualityOfService::userInitiated).async([&, i, group]() mutable {
                const auto jpeg = platform::ImageCodec::encodeJPEG(photos[std::size_t(i)], 0.5);
                if (jpeg.empty()) ++failures;
                ourSizes[std::size_t(i)] = jpeg.size();
                group.leave();
            });
        }
        // A plain bool is enough, since the block that sets it goes to the main queue, which is
        // served by the run loop spinning here.
        bool finished = false;
        group.notify(DispatchQueue::main(), [&] { finished = true; });
        if (!platform::MainRunLoop::runUntil([&] { return finished; }, std::chrono::minutes(2)) || failures > 0) {
            std::fprintf(stderr, "encoding on the global queues failed\n");
            std::exit(1);
        }
    });
    // Each pass overwrites the same ten output files, and those of the last pass stay for the size
    // printed at the end.
    const auto reference = bench::medianTime(3, [&] {
        for (int i = 0; i < photoCount; ++i) {
            bench::runProgram({"cjpeg", "-quality", "50", "-outfile", numbered(folder, "cjpeg", i, ".jpg").string(),
                               numbered(folder, "photo", i, ".ppm").string()});
        }
    });

    bench::report("JPEG encoding of ten 4000 x 3000 photos at quality 0.5",
                  "ImageCodec::encodeJPEG, ten at once on the global queues", ours,
                  "cjpeg -quality 50, one after another", reference, "speed-up, cjpeg / ours", reference / ours,
                  "at least 6");
    std::printf("  first photo: ours %zu bytes, cjpeg %ju bytes\n", ourSizes[0],
                std::uintmax_t(std::filesystem::file_size(numbered(folder, "cjpeg", 0, ".jpg"))));
    return 0;
}
