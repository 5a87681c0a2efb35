// Peak resident memory (VmHWM) of a grid of 120 x 120-point tiles at scale 3 that scrolls through 500 distinct
// 4000 x 3000 JPEG photos served by the maker stand-in over loopback, each tile loading its photo downsampled to the
// tile, as the app's grids do. The reference is the same grid loading the photos whole. Each grid runs in a child
// process of its own (this program with --grid), so that each peak is its own. The goals: at most 100 MB, and at
// most half the time of the grid loading the photos whole.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "ChildRun.h"
#include "Core/Settings.h"
#include "Dispatch/MainRunLoop.h"
#include "ImageCache/RemoteImage.h"
#include "Network/URLSession.h"
#include "UIKit/UICollectionView.h"
#include "UIKit/UIScreen.h"
#include "standin/MakerStandin.h"


namespace {

constexpr int photoCount = 500;
constexpr int photoWidth = 4000;
constexpr int photoHeight = 3000;
constexpr CGFloat tileSide = 120;
constexpr double goalMegabytes = 100;

std::string photoURL(const std::string& root, int index) {
    return root + "img/photo-" + std::to_string(index) + "_" + std::to_string(photoWidth) + "x" +
           std::to_string(photoHeight) + ".jpg";
}

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(1);
}

// --- The grid (child process) ---

// A tile as its nib would make it: already of the tile's size when the data source configures it.
class TileCell : public UICollectionViewCell {
    NS_RUNTIME_NAME("TileCell")

    TileCell() : UICollectionViewCell(CGRect{0, 0, tileSide, tileSide}) {}

    const std::shared_ptr<UIImageView>& imageView() {
        if (!imageView_) {
            imageView_ = UIImageView::make(contentView()->bounds());
            imageView_->setContentMode(UIViewContentMode::scaleAspectFill);
            contentView()->addSubview(imageView_);
        }
        return imageView_;
    }

private:
    std::shared_ptr<UIImageView> imageView_;
};

// The grid's data source and delegate, as a screen of the app would be: each tile loads its photo, and a tile
// that leaves the screen cancels its load.
class PhotoGrid final : public UICollectionViewDataSource, public UICollectionViewDelegateFlowLayout {
public:
    PhotoGrid(std::string root, bool downsample) : root_(std::move(root)), downsample_(downsample) {}

    int numberOfItemsInSection(UICollectionView&, int) override { return photoCount; }

    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view, const IndexPath& indexPath) override {
        const auto cell = view.dequeueReusableCell<TileCell>("tile", indexPath);
        const auto& imageView = cell->imageView();
        ImageLoadOptions options;
        if (downsample_) {
            options.processing = ImageProcessing::downsampling(imageView->bounds().size, UIScreen::main().scale());
        }
        options.fadeDuration = 1;
        options.decodeInBackground = true;
        const int item = indexPath.item();
        RemoteImage::load(imageView, URL::fromString(photoURL(root_, item)), options,
                          [this, item](const ImageLoadResult& result) {
                              const auto* error = std::get_if<ImageLoadError>(&result);
                              if (error && error->kind == ImageLoadError::Kind::cancelled) return;
                              finished_[item] = !error;
                          });
        return cell;
    }

    void didEndDisplaying(UICollectionView&, const std::shared_ptr<UICollectionViewCell>& cell,
                          const IndexPath&) override {
        if (const auto tile = std::dynamic_pointer_cast<TileCell>(cell)) RemoteImage::cancel(*tile->imageView());
    }

    bool allFinished(const std::vector<IndexPath>& items) const {
        for (const auto& indexPath : items) {
            if (!finished_.contains(indexPath.item())) return false;
        }
        return true;
    }
    int loaded() const {
        int count = 0;
        for (const auto& [item, succeeded] : finished_) count += succeeded;
        return count;
    }

private:
    std::string root_;
    bool downsample_;
    std::map<int, bool> finished_;
};

int runGrid(const std::string& mode, const std::string& root, const std::string& cacheFolder) {
    platform::Settings::shared().override("cache-dir", cacheFolder);
    const auto start = std::chrono::steady_clock::now();
    const auto screen = UIScreen::main().bounds();
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->itemSize = {tileSide, tileSide};
    layout->minimumInteritemSpacing = 10;
    layout->minimumLineSpacing = 10;
    layout->sectionInset = {0, 5, 0, 5};
    const auto grid = UICollectionView::make(screen, layout);
    const auto photos = std::make_shared<PhotoGrid>(root, mode == "downsampled");
    grid->registerClass<TileCell>("tile");
    grid->setDataSource(photos);
    grid->setDelegate(photos);
    grid->layoutIfNeeded();

    // One screenful at a time, each shown until its photos are in, as someone looking through them would.
    const CGFloat bottom = grid->collectionViewLayout()->collectionViewContentSize().height - screen.size.height;
    for (CGFloat offset = 0;; offset = std::min(offset + screen.size.height, bottom)) {
        grid->setContentOffset({0, offset});
        grid->layoutIfNeeded();
        if (!platform::MainRunLoop::runUntil([&] { return photos->allFinished(grid->indexPathsForVisibleItems()); },
                                             std::chrono::minutes(2))) {
            fail("the grid's photos did not arrive");
        }
        if (offset >= bottom) break;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    bench::finishChildRun(photos->loaded(), seconds);
}

// --- The parent: the stand-in, and the two grids ---

// The stand-in draws each photo on its first request; drawing them all beforehand keeps that out of the grids.
void drawPhotos(const std::string& root) {
    constexpr int inFlight = 16;
    std::mutex mutex;
    std::condition_variable done;
    int pending = 0;
    int failed = 0;
    for (int index = 0; index < photoCount; ++index) {
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return pending < inFlight; });
        ++pending;
        lock.unlock();
        URLSession::shared()
            ->dataTask(URLRequest(*URL::fromString(photoURL(root, index))),
                       [&](TransportResult result) {
                           const auto* response = std::get_if<HTTPResponse>(&result);
                           std::lock_guard guard(mutex);
                           failed += !response || response->statusCode != 200;
                           --pending;
                           done.notify_all();
                       })
            ->resume();
    }
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return pending == 0; });
    if (failed > 0) fail("the stand-in could not serve every photo");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--grid") return runGrid(argv[2], argv[3], argv[4]);

    standin::StandinOptions options;
    options.recordRequests = false;
    standin::MakerStandin server(options);
    server.start();
    const auto root = server.serverRoot();
    const auto drawing = bench::timeOnce([&] { drawPhotos(root); });
    std::printf("%d photos of %d x %d drawn by the stand-in in %.1f s\n", photoCount, photoWidth, photoHeight,
                drawing.count() / 1000);

    bench::ScratchFolder scratch;
    const auto downsampled = bench::runChild("--grid", "downsampled", root, scratch, photoCount);
    const auto whole = bench::runChild("--grid", "whole", root, scratch, photoCount);
    const auto megabytes = [](long kilobytes) { return kilobytes / 1024.0; };
    std::printf("grid of %.0f x %.0f-point tiles at scale 3 scrolling through %d photos of %d x %d, peak resident "
                "memory (VmHWM)\n",
                tileSide, tileSide, photoCount, photoWidth, photoHeight);
    std::printf("  downsampled to the tiles:  %8.1f MB  (%d loaded in %.1f s)\n", megabytes(downsampled.peakKilobytes),
                downsampled.loaded, downsampled.seconds);
    std::printf("  whole photos (reference):  %8.1f MB  (%d loaded in %.1f s)\n", megabytes(whole.peakKilobytes),
                whole.loaded, whole.seconds);
    std::printf("  ratio downsampled / goal of %.0f MB: %.2f (goal: at most 1)\n", goalMegabytes,
                megabytes(downsampled.peakKilobytes) / goalMegabytes);
    std::printf("  ratio downsampled / whole:        %.3f\n",
                static_cast<double>(downsampled.peakKilobytes) / static_cast<double>(whole.peakKilobytes));
    std::printf("  time ratio downsampled / whole:   %.2f (goal: at most 0.5)\n", downsampled.seconds / whole.seconds);
    return 0;
}
