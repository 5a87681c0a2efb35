// Downsampling a 12-megapixel camera JPEG to a 120 x 120-point tile at scale 3, as the grids do, against
// vipsthumbnail doing the same to the same file.
#include <cstdio>
#include <cstdlib>

#include "BenchSupport.h"
#include "CameraPhoto.h"
#include "ImageIO/ImageCodec.h"

namespace {

constexpr int tilePoints = 120;
constexpr int screenScale = 3;
// 120 points at scale 3 make 360 pixels, the limit for the longer side.
constexpr int pixelSize = tilePoints * screenScale;
constexpr int runs = 15;

void expectThumbnailSize(int width, int height, const char* who) {
    // The photos are 4:3, so a 360-pixel width goes with a height of 360 * 3 / 4 = 270.
    if (width != pixelSize || height != pixelSize * 3 / 4) {
        std::fprintf(stderr, "%s did not make a %d x %d thumbnail\n", who, pixelSize, pixelSize * 3 / 4);
        std::exit(1);
    }
}

}  // namespace

int main() {
    const bench::ScratchFolder folder;
    const auto photo = folder / "camera.jpg";
    const auto thumbnail = folder / "thumbnail.jpg";
    const auto tinyPhoto = folder / "tiny.jpg";
    const auto cameraJPEG = platform::ImageCodec::encodeJPEG(imagebench::cameraPhoto(4000, 3000, 1), 0.92);
    bench::writeFile(photo, cameraJPEG);
    bench::writeFile(tinyPhoto, platform::ImageCodec::encodeJPEG(imagebench::cameraPhoto(16, 12, 1), 0.92));

    const auto ours = bench::medianTime(runs, [&] {
        // The file is read inside the timed work because vipsthumbnail has to read it too.
        const auto downsampled = platform::ImageCodec::decodeDownsampled(bench::readFile(photo), pixelSize);
        // A failed decode counts as 0 x 0, so it stops the benchmark like any wrong size.
        expectThumbnailSize(downsampled ? downsampled->width : 0, downsampled ? downsampled->height : 0,
                            "decodeDownsampled");
    });
    const auto vipsthumbnail = [&](const std::filesystem::path& input) {
        bench::runProgram({"vipsthumbnail", input.string(), "--size", std::to_string(pixelSize), "-o",
                           thumbnail.string()});
    };
    const auto reference = bench::medianTime(runs, [&] { vipsthumbnail(photo); });
    // This check has to come before the tiny photo is timed, because that run writes its result to
    // the same thumbnail.jpg.
    const auto made = platform::ImageCodec::inspect(bench::readFile(thumbnail));
    expectThumbnailSize(made ? made->width : 0, made ? made->height : 0, "vipsthumbnail");
    // With only 16 x 12 pixels to process, nearly all of this time is the program starting and
    // ending.
    const auto startUp = bench::medianTime(runs, [&] { vipsthumbnail(tinyPhoto); });

    bench::report("Thumbnail of a 4000 x 3000 JPEG (12 MP) to 360 x 270 px (120 pt at scale 3)",
                  "ImageCodec::decodeDownsampled (file read included)", ours,
                  "vipsthumbnail --size 360 (whole process)", reference, "time ratio, ours / vipsthumbnail",
                  ours / reference, "at most 1.0");
    std::printf("  the camera JPEG: %.1f MB at quality 0.92\n", double(cameraJPEG.size()) / 1e6);
    // Taking the start-up off compares the image work alone: with ours at 24 ms, the reference at
    // 50 and start-up at 20, the ratio goes from 0.48 to 24 / 30 = 0.80.
    std::printf("  vipsthumbnail on a 16 x 12 JPEG (its start-up and exit): %.1f ms; ratio without it: %.2f\n",
                startUp.count(), ours / (reference - startUp));
    return 0;
}
