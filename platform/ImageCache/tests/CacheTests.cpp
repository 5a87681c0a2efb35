/*
 * Exercises the image cache from its parts up to the whole: the memory and disk layers with their
 * size limits, the two layers together behind RemoteImageCache, and the downsampling that names
 * entries. Lookups and stores answer through callbacks, so the fixture runs the main loop until
 * they arrive. A manual clock sets the times of use and a scratch folder holds the files, which
 * lets a test open a second cache object on what the first one left.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "Dispatch/MainRunLoop.h"
#include "Dispatch/Thread.h"
#include "ImageCache/ImageProcessing.h"
#include "ImageCache/RemoteImageCache.h"
#include "ImageIO/ImageCodec.h"
#include "TestSupport/ManualClockScope.h"
#include "TestSupport/ScratchFolder.h"

namespace {

// Builds an opaque square of one grey level. Its pixels take width * height * 4 bytes, the figure
// the cost limits below count with: 10 x 10 gives 400.
std::shared_ptr<UIImage> solidImage(int width, int height, std::uint8_t shade, CGFloat scale = 1) {
    platform::Bitmap bitmap{width, height,
                            std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), shade)};
    // Alpha is the fourth byte of a pixel, so indexes 3, 7, 11 and so on become opaque whatever
    // the shade.
    for (std::size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += 4) bitmap.rgba[alpha] = 255;
    return UIImage::make(std::move(bitmap), scale);
}

std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string readWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void overwrite(const std::filesystem::path& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
}

class CacheTests : public testing::Test {
protected:
    // Turns the callback lookup into a plain return value by running the main loop until the
    // callback has come, and checks that it came on the main thread. A missing image comes back as
    // nullopt.
    std::optional<CachedImage> retrieve(RemoteImageCache& cache, const std::string& key,
                                        const std::string& identifier = {}) {
        bool done = false;
        bool onMainThread = false;
        std::optional<CachedImage> found;
        cache.imageForKey(key, identifier, [&](std::optional<CachedImage> image) {
            onMainThread = platform::Thread::isMainThread();
            found = std::move(image);
            done = true;
        });
        EXPECT_TRUE(platform::MainRunLoop::runUntil([&] { return done; }));
        EXPECT_TRUE(onMainThread);
        return found;
    }

    void storeAndWait(RemoteImageCache& cache, std::shared_ptr<UIImage> image, const std::string& key,
                      const std::string& identifier) {
        bool stored = false;
        cache.store(std::move(image), std::nullopt, key, identifier, true, [&] { stored = true; });
        // Waiting for the completion lets a test look at the disk file straight after this call.
        ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return stored; }));
    }

    test_support::ManualClockScope clock;
    test_support::ScratchFolder folder;
};

TEST_F(CacheTests, theMemoryCacheLetsGoOfTheLeastRecentlyUsedImagesPastItsCost) {
    const auto tile = [](std::uint8_t shade) { return solidImage(10, 10, shade); };  // 400 bytes each
    ImageMemoryCache memory(3 * 400);
    memory.insert("a", "", tile(1));
    memory.insert("b", "", tile(2));
    memory.insert("c", "", tile(3));
    // Reading a makes b the least recently used, so the fourth tile pushes out b although a was
    // inserted first.
    ASSERT_TRUE(memory.image("a", ""));
    memory.insert("d", "", tile(4));
    EXPECT_FALSE(memory.contains("b", ""));
    EXPECT_TRUE(memory.contains("a", "") && memory.contains("c", "") && memory.contains("d", ""));
    EXPECT_EQ(memory.totalCost(), 1200u);

    // An image that cannot fit even alone is turned away without emptying the cache for it.
    memory.insert("huge", "", solidImage(20, 20, 5));  // 1600 bytes: more than the whole limit
    EXPECT_FALSE(memory.contains("huge", ""));
    EXPECT_TRUE(memory.contains("a", ""));

    // Lowering the limit evicts at once, without waiting for an insert: 800 bytes hold two tiles,
    // and c is the oldest of the three.
    memory.setTotalCostLimit(800);
    EXPECT_FALSE(memory.contains("c", ""));
    EXPECT_TRUE(memory.contains("a", "") && memory.contains("d", ""));
    EXPECT_EQ(memory.totalCost(), 800u);
}

TEST_F(CacheTests, anEntryIsKeyedByTextAndProcessingAndOutlivesItsCacheObject) {
    // A key that would climb out of the folder if it were ever used as a path.
    const std::string key = "../../escape/me?.png";
    const std::string identifier = "downsampling(40x30@2)";
    const auto image = solidImage(80, 60, 90, 2);
    {
        // This object ends with the block, taking its memory layer along, so the one opened
        // afterwards can find the entry only on disk.
        const auto cache = std::make_shared<RemoteImageCache>(folder.root());
        storeAndWait(*cache, image, key, identifier);
        EXPECT_TRUE(cache->isCached(key, identifier));
        // The identifier is part of the key: neither the bare text nor the same size at another
        // scale finds the entry.
        EXPECT_FALSE(cache->isCached(key));
        EXPECT_FALSE(cache->isCached(key, "downsampling(40x30@3)"));

        const auto file = cache->disk().fileFor(key, identifier);
        EXPECT_EQ(file.parent_path(), folder.root());
        EXPECT_TRUE(std::filesystem::exists(file));
        // The file name has a fixed length and carries no readable part of the key, so separators
        // and dots in a key cannot choose the path.
        EXPECT_EQ(file.filename().string().size(), 64u);
        EXPECT_EQ(file.filename().string().find("escape"), std::string::npos);

        const auto fromMemory = retrieve(*cache, key, identifier);
        ASSERT_TRUE(fromMemory);
        EXPECT_EQ(fromMemory->origin, ImageOrigin::memory);
        // Compares pointers: memory gives back the very object that was stored, not a decoded
        // copy.
        EXPECT_EQ(fromMemory->image, image);
        EXPECT_FALSE(retrieve(*cache, key)) << "nothing is kept under the key alone";
    }
    const auto reopened = std::make_shared<RemoteImageCache>(folder.root());
    EXPECT_TRUE(reopened->isCached(key, identifier));
    const auto fromDisk = retrieve(*reopened, key, identifier);
    ASSERT_TRUE(fromDisk);
    EXPECT_EQ(fromDisk->origin, ImageOrigin::disk);
    // The scale has to be kept beside the pixels on disk; without it this 80 x 60 pixel image
    // would come back at another size in points.
    EXPECT_EQ(fromDisk->image->scale(), 2);
    EXPECT_EQ(fromDisk->image->bitmap().rgba, image->bitmap().rgba);
    EXPECT_TRUE(reopened->memory().contains(key, identifier)) << "what was read from disk is kept in memory";

    // The disk lookup above also put the image in memory, so both layers have to be emptied before
    // isCached can answer no.
    reopened->clearMemory();
    bool cleared = false;
    reopened->clearDisk([&] { cleared = true; });
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return cleared; }));
    EXPECT_FALSE(reopened->isCached(key, identifier));
    EXPECT_TRUE(std::filesystem::is_empty(folder.root()));
}

TEST_F(CacheTests, theDiskCacheDeletesTheLeastRecentlyUsedFilesPastItsSize) {
    const auto data = bytes(std::string(1000, 'x'));
    // Measured on an encoded entry, since the size limit counts whole files and not just the 1000
    // bytes of data.
    const auto entrySize = platform::detail::encodeDiskEntry(data, 1).size();
    {
        ImageDiskCache disk(folder.root(), 3 * entrySize);
        for (const auto* key : {"a", "b", "c"}) {
            ASSERT_TRUE(disk.write(key, "", data, 1));
            // Gives the entries distinct times of use: a at 0, b at 1, c at 2. The read then moves
            // a to 3, and d is written at 4.
            clock->advance(1);
        }
        ASSERT_TRUE(disk.read("a", ""));
        clock->advance(1);
        ASSERT_TRUE(disk.write("d", "", data, 1));
        // The fourth entry exceeds room for three, and b with its time of 1 is the oldest, since
        // the read renewed a.
        EXPECT_FALSE(disk.contains("b", ""));
        EXPECT_FALSE(std::filesystem::exists(disk.fileFor("b", "")));
        EXPECT_EQ(disk.totalSize(), 3 * entrySize);
    }
    // Last used: c, then a, then d. A new object with room for two keeps the last two.
    ImageDiskCache reopened(folder.root(), 2 * entrySize);
    // The limit is applied on opening, using times that outlast the first object: c at 2 goes,
    // while a at 3 and d at 4 stay.
    EXPECT_FALSE(reopened.contains("c", ""));
    EXPECT_TRUE(reopened.contains("a", ""));
    EXPECT_TRUE(reopened.contains("d", ""));
}

TEST_F(CacheTests, aDamagedDiskEntryIsDeletedAndReadsAsMissing) {
    const auto png = platform::ImageCodec::encodePNG(solidImage(8, 8, 200)->bitmap());
    // Each function takes the whole file and returns its damaged form. The last keeps the length
    // and the first 40 bytes, so the file's size cannot give it away and the damage lies in what
    // follows.
    const std::pair<const char*, std::function<std::string(const std::string&)>> damages[] = {
        {"cut short", [](const std::string& whole) { return whole.substr(0, whole.size() - 1); }},
        {"longer than its header says", [](const std::string& whole) { return whole + "x"; }},
        {"only part of the header", [](const std::string& whole) { return whole.substr(0, 10); }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"another format", [](const std::string& whole) { return "GIF89a" + whole; }},
        {"image data scrambled",
         [](const std::string& whole) { return whole.substr(0, 40) + std::string(whole.size() - 40, '\x55'); }},
    };
    for (const auto& [damage, change] : damages) {
        SCOPED_TRACE(damage);
        const auto cache = std::make_shared<RemoteImageCache>(folder.root());
        // Written straight to the disk layer of a new cache, so memory holds no intact copy that
        // could answer the lookup in place of the damaged file.
        ASSERT_TRUE(cache->disk().write("http://host/picture.png", "", png, 1));
        const auto file = cache->disk().fileFor("http://host/picture.png", "");
        overwrite(file, change(readWhole(file)));
        EXPECT_FALSE(retrieve(*cache, "http://host/picture.png"));
        // Deleting the file makes the next load see an ordinary miss and spares it from reading
        // the same damage again.
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_FALSE(cache->isCached("http://host/picture.png"));
    }
}

TEST(ImageProcessingTests, downsamplingAsksForTheViewsLongerSideInPixels) {
    const struct {
        CGSize size;
        CGFloat scale;
        // The longer side times the scale, rounded: 109.333333 * 3 is 327.999999 and has to give
        // 328, where cutting off the fraction would give 327. In the second case the height is
        // longer, and 144 * 3 gives 432.
        int pixels;
    } cases[] = {{{120, 120}, 3, 360}, {{109.333333, 144}, 3, 432}, {{109.333333, 50}, 3, 328}, {{0, 0}, 3, 0}};
    for (const auto& [size, scale, pixels] : cases) {
        EXPECT_EQ(DownsamplingProcessing(size, scale).maximumPixelSize(), pixels) << size.width << "x" << size.height;
    }
    EXPECT_EQ(ImageProcessing::passThrough()->identifier(), "");
    // Size and scale both have to show in the identifier, or two views of different needs would
    // share one cache entry.
    EXPECT_NE(DownsamplingProcessing({120, 120}, 3).identifier(), DownsamplingProcessing({120, 120}, 2).identifier());
    EXPECT_NE(DownsamplingProcessing({120, 120}, 3).identifier(), DownsamplingProcessing({120, 90}, 3).identifier());

    // The data is a valid image, so the missing result can come only from the zero size.
    const auto png = platform::ImageCodec::encodePNG(solidImage(64, 32, 10)->bitmap());
    EXPECT_FALSE(DownsamplingProcessing({0, 0}, 3).process(png)) << "a view without a size gets no image";
}

}  // namespace
