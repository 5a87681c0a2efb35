// The pack gallery over a pack of 120 camera photos (4032 x 3024 JPEG) served by the maker stand-in over loopback,
// scrolled from top to bottom one screenful at a time, each screenful shown until its tiles have their images: the
// peak resident memory (VmHWM) and the time until every tile was shown. The reference is the image library alone
// downloading and downsampling the same photos to the tile's size, all at once. Each runs in a child process of its
// own (this program with --run), so that each peak is its own. The goals: at most 150 MB, and at most 1.5 times the
// reference's time.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Assemblys/Modules/PackPreview/Common/PackPreviewCell.h"
#include "Assemblys/Modules/PackPreview/PackPreviewAssembly.h"
#include "Assemblys/Modules/PackPreview/View/PackPreviewViewController.h"
#include "Assemblys/Modules/PhotoPreview/PhotoPreviewAssembly.h"
#include "BenchSupport.h"
#include "ChildRun.h"
#include "Common/Coordinators/BaseCoordinator.h"
#include "Common/Coordinators/CoordinatorAssemblyBuild.h"
#include "Common/Services/AppConfigKey.h"
#include "Common/Services/AppConfigServiceAssembly.h"
#include "Common/Services/ImageServiceAssembly.h"
#include "Core/Settings.h"
#include "Dispatch/MainRunLoop.h"
#include "ImageCache/DataContentsOfURL.h"
#include "ImageCache/RemoteImageLoader.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UIWindow.h"
#include "standin/MakerStandin.h"


namespace {

constexpr int photoCount = 120;
constexpr int photosPerStyle = 20;
constexpr double goalMegabytes = 150;
constexpr double goalRatio = 1.5;

std::string photoURL(const std::string& root, int index) {
    return root + "img/camera-" + std::to_string(index) + "_4032x3024.jpg";
}

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(1);
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// --- The reference: the image library alone (child process) ---

// The size of a tile's image view, as the gallery's tile is laid out.
CGSize tileSize() { return {(UIScreen::main().bounds().size.width - 60) * 0.5, 158}; }

int runLibrary(const std::string& root) {
    const auto start = std::chrono::steady_clock::now();
    int finished = 0;
    int loaded = 0;
    std::vector<std::shared_ptr<ImageLoadTask>> tasks;
    for (int index = 0; index < photoCount; ++index) {
        ImageLoadOptions options;
        options.processing = ImageProcessing::downsampling(tileSize(), UIScreen::main().scale());
        tasks.push_back(RemoteImageLoader::shared().retrieveImage(
            *URL::fromString(photoURL(root, index)), options, [&](const ImageLoadResult& result) {
                ++finished;
                if (const auto* error = std::get_if<ImageLoadError>(&result)) {
                    std::fprintf(stderr, "%s\n", error->description().c_str());
                } else {
                    ++loaded;
                }
            }));
    }
    if (!platform::MainRunLoop::runUntil([&] { return finished == photoCount; }, std::chrono::minutes(5))) {
        fail("the library's loads did not end");
    }
    bench::finishChildRun(loaded, secondsSince(start));
}

// --- The gallery (child process) ---

class StageCoordinator final : public BaseCoordinator {
public:
    using BaseCoordinator::BaseCoordinator;
};

std::vector<std::shared_ptr<OrdersResults>> pack(const std::string& root) {
    std::vector<std::shared_ptr<OrdersResults>> styles;
    for (int first = 0; first < photoCount; first += photosPerStyle) {
        auto style = std::make_shared<OrdersResults>();
        style->category_name = "Style " + std::to_string(first / photosPerStyle + 1);
        style->imgs.emplace();
        for (int index = first; index < first + photosPerStyle; ++index) {
            auto image = std::make_shared<OrdersImages>();
            image->url = photoURL(root, index);
            image->size = "3000000";
            style->imgs->push_back(image);
        }
        styles.push_back(style);
    }
    return styles;
}

int runGallery(const std::string& root) {
    UserDefaults::standard().register_(appConfigDefaults());
    auto container = std::make_shared<DependencyContainer>(std::make_shared<AssemblyFactory>());
    container->apply<AppConfigServiceAssembly>();
    container->apply<ImageServiceAssembly>();
    container->apply<PackPreviewAssembly>();
    container->apply<PhotoPreviewAssembly>();
    const auto coordinator = buildFlowCoordinator<StageCoordinator>(container);

    const auto start = std::chrono::steady_clock::now();
    const auto module = container->resolve<PackPreviewAssembly>().build(coordinator);
    module.input->setPack(pack(root), "Avatar Pack 1");
    coordinator->router()->setRootModule(module, true);
    const auto window = std::make_shared<UIWindow>();
    window->setRootViewController(coordinator->toPresent());
    window->makeKeyAndVisible();
    window->layoutIfNeeded();
    const auto grid = std::dynamic_pointer_cast<PackPreviewViewController>(module.view)->collectionView;

    int shown = 0;
    std::vector<char> seen(photoCount, 0);
    const auto visibleTilesShown = [&] {
        for (const auto& cell : grid->visibleCells()) {
            const auto tile = std::dynamic_pointer_cast<PackPreviewCell>(cell);
            if (!tile || !tile->imageView->image()) return false;
        }
        for (const auto& indexPath : grid->indexPathsForVisibleItems()) {
            auto& mark = seen[static_cast<std::size_t>(indexPath.section * photosPerStyle + indexPath.row)];
            shown += mark == 0;
            mark = 1;
        }
        return true;
    };
    const CGFloat page = grid->bounds().height();
    const CGFloat bottom = grid->collectionViewLayout()->collectionViewContentSize().height - page;
    for (CGFloat offset = 0;; offset = std::min(offset + page, bottom)) {
        grid->setContentOffset({0, offset});
        window->layoutIfNeeded();
        if (!platform::MainRunLoop::runUntil(visibleTilesShown, std::chrono::minutes(2))) {
            fail("the gallery's tiles did not get their images");
        }
        if (offset >= bottom) break;
    }
    bench::finishChildRun(shown, secondsSince(start));
}

// --- The parent: the stand-in, and the two runs ---

// The stand-in draws each photo on its first request; fetching them all beforehand keeps that out of both runs.
void drawPhotos(const std::string& root) {
    constexpr int drawers = 8;
    std::vector<std::thread> threads;
    for (int drawer = 0; drawer < drawers; ++drawer) {
        threads.emplace_back([&root, drawer] {
            for (int index = drawer; index < photoCount; index += drawers) {
                if (!dataWithContentsOfURL(*URL::fromString(photoURL(root, index)))) fail("the stand-in served no photo");
            }
        });
    }
    for (auto& thread : threads) thread.join();
}

}  // namespace

int main(int argc, char** argv) {
    platform::Settings::shared().override("resources-dir", ORVELLE_RESOURCE_BUNDLE);
    if (argc == 5 && std::string(argv[1]) == "--run") {
        platform::Settings::shared().override("cache-dir", argv[4]);
        return std::string(argv[2]) == "library" ? runLibrary(argv[3]) : runGallery(argv[3]);
    }

    standin::StandinOptions options;
    options.recordRequests = false;
    standin::MakerStandin server(options);
    server.start();
    const auto root = server.serverRoot();
    drawPhotos(root);

    bench::ScratchFolder scratch;
    const auto library = bench::runChild("--run", "library", root, scratch, photoCount);
    const auto gallery = bench::runChild("--run", "gallery", root, scratch, photoCount);
    const auto megabytes = [](long kilobytes) { return kilobytes / 1024.0; };
    std::printf("pack gallery of %d camera photos (4032 x 3024 JPEG), scrolled from top to bottom\n", photoCount);
    std::printf("  gallery:                        %8.1f MB peak, every tile shown in %.2f s\n",
                megabytes(gallery.peakKilobytes), gallery.seconds);
    std::printf("  image library alone (reference): %7.1f MB peak, all downloaded and downsampled in %.2f s\n",
                megabytes(library.peakKilobytes), library.seconds);
    std::printf("  peak / goal of %.0f MB:          %.2f (goal: at most 1)\n", goalMegabytes,
                megabytes(gallery.peakKilobytes) / goalMegabytes);
    std::printf("  time ratio gallery / library:   %.2f (goal: at most %.1f)\n", gallery.seconds / library.seconds,
                goalRatio);
    return 0;
}
