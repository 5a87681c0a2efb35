// The photo step of an avatar order as a user meets it: ten 12-megapixel camera photos picked on the photo choice,
// loaded, encoded at quality 0.5 and uploaded to the maker stand-in over loopback, timed from the pick to the gender
// screen, with the peak resident memory of the step. The floor, measured in the same run: the same ten decodes and
// encodes at once on plain threads, then ten parallel curl uploads of the encoded files to the numbered hosts.
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <thread>

#include "AppDelegate/AppDelegate.h"
#include "Assemblys/Modules/UploadPhotos/UploadPhotosAssembly.h"
#include "Automation/AutomationDriver.h"
#include "BenchSupport.h"
#include "CameraPhoto.h"
#include "Common/Network/RequestValues.h"
#include "Common/Network/ServerConfiguration.h"
#include "Dispatch/MainRunLoop.h"
#include "Harness/ModuleStage.h"
#include "ImageIO/ImageCodec.h"
#include "TestSupport/SettingOverrides.h"
#include "UIKit/UIApplication.h"
#include "standin/MakerStandin.h"

extern char** environ;

namespace {

constexpr int photoCount = 10;
constexpr int rounds = 5;
constexpr auto screenAfterUpload = "UploadSettingsViewController";

void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

// The kernel's peak resident set of this process, in megabytes, since it was last reset.
double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

// Hands memory the run freed (the floor's decoded photos) back to the system first, so that the peak is the step's.
void resetPeakResident() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::vector<std::string> writeCameraPhotos(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (int index = 0; index < photoCount; ++index) {
        names.push_back("camera-" + std::to_string(index) + ".jpg");
        const auto jpeg = platform::ImageCodec::encodeJPEG(imagebench::cameraPhoto(4032, 3024, unsigned(index + 1)), 0.92);
        bench::writeFile(folder / names.back(), jpeg);
    }
    return names;
}

// The app, launched and active, pointed at the stand-in, with its data folders in the scratch folder.
struct RunningApp {
    RunningApp(const bench::ScratchFolder& folder, int port)
        : settings({{"resources-dir", ORVELLE_RESOURCE_BUNDLE},
                    {"config-dir", (folder / "config").string()},
                    {"cache-dir", (folder / "cache").string()},
                    {"pictures-dir", (folder / "pictures").string()},
                    {"photo-library-dir", (folder / "library").string()},
                    {"picker-source-dir", (folder / "picker").string()},
                    {serverSchemeSetting.name, "http"},
                    {serverDomainSetting.name, "localhost:" + std::to_string(port)}}) {
        UIApplication::shared().setDelegate(app);
        UIApplication::shared().launch();
        UIApplication::shared().activate();
        driver.settle();
    }
    ~RunningApp() { UIApplication::shared().setDelegate(nullptr); }

    test_support::SettingOverrides settings;
    std::shared_ptr<AppDelegate> app = std::make_shared<AppDelegate>();
    platform::AutomationDriver driver;
};

void waitUntilIdle() {
    if (!platform::MainRunLoop::runUntil([] { return platform::MainRunLoop::isIdle(); }, std::chrono::seconds(30))) {
        fail("the app did not settle");
    }
}

struct StepResult {
    double milliseconds;
    double peakMegabytes;
    double startMegabytes;
};

// One walk from the photo choice's button to the gender screen, then back to the photo choice, whose showing clears
// the order's photos on the server, as a user going back would.
StepResult pickToGenderScreen(RunningApp& running, ModuleStage& stage, const std::vector<std::string>& photos) {
    auto& driver = running.driver;
    driver.tap("choosePhotoButton");
    resetPeakResident();
    const double startMegabytes = residentMegabytes();
    const auto time = bench::timeOnce([&] {
        driver.pick(photos);
        driver.waitFor(screenAfterUpload, 120);
    });
    const StepResult result{time.count(), peakResidentMegabytes(), startMegabytes};
    stage.coordinator()->router()->popToRootModule(false);
    waitUntilIdle();
    return result;
}

std::vector<std::vector<std::uint8_t>> encodeOnThreads(const std::vector<std::filesystem::path>& files) {
    std::vector<std::vector<std::uint8_t>> encoded(files.size());
    std::vector<std::thread> threads;
    for (std::size_t index = 0; index < files.size(); ++index) {
        threads.emplace_back([&, index] {
            const auto data = bench::readFile(files[index]);
            const auto bitmap = platform::ImageCodec::decode(data);
            if (bitmap) encoded[index] = platform::ImageCodec::encodeJPEG(*bitmap, 0.5);
        });
    }
    for (auto& thread : threads) thread.join();
    for (const auto& photo : encoded) {
        if (photo.empty()) fail("the floor's encoding failed");
    }
    return encoded;
}

void uploadWithCurl(int port, const std::string& order, const std::vector<std::filesystem::path>& files) {
    std::vector<pid_t> children;
    for (int index = 1; index <= photoCount; ++index) {
        const auto number = std::to_string(index);
        const auto form = "img_" + number + "=@" + files[std::size_t(index - 1)].string() +
                          ";type=image/jpeg;filename=user_photo_" + number;
        const auto address = "http://s" + number + ".localhost:" + std::to_string(port) + "/step/upload_img_one/" +
                             order + "?device_id=" + deviceIdentifier();
        std::vector<std::string> arguments = {"curl", "-s", "-f", "-o", "/dev/null", "-H", "Expect:", "-F", form,
                                              address};
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        if (posix_spawnp(&child, "curl", nullptr, nullptr, argv.data(), environ) != 0) fail("cannot start curl");
        children.push_back(child);
    }
    for (const auto child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail("a curl upload failed");
    }
}

double floorMilliseconds(const bench::ScratchFolder& folder, int port, const std::string& order,
                         const std::vector<std::string>& photos) {
    std::vector<std::filesystem::path> sources;
    std::vector<std::filesystem::path> encodedFiles;
    for (const auto& photo : photos) {
        sources.push_back(folder / ("picker/" + photo));
        encodedFiles.push_back(folder / ("encoded-" + photo));
    }
    return bench::timeOnce([&] {
               const auto encoded = encodeOnThreads(sources);
               for (std::size_t index = 0; index < encoded.size(); ++index) {
                   bench::writeFile(encodedFiles[index], encoded[index]);
               }
               uploadWithCurl(port, order, encodedFiles);
           })
        .count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

int main() {
    const bench::ScratchFolder folder;
    for (const auto* name : {"config", "cache", "pictures", "library", "picker"}) {
        std::filesystem::create_directories(folder / name);
    }
    const auto photos = writeCameraPhotos(folder / "picker");

    standin::MakerStandin server;
    server.start();
    RunningApp running(folder, server.port());
    // One photo choice, one order: each walk goes back to it, so the server keeps one order's photos, not all.
    ModuleStage stage(running.app->container());
    stage.show<UploadPhotosAssembly>();
    waitUntilIdle();

    std::vector<double> ours;
    std::vector<double> floors;
    double peak = 0;
    double start = 0;
    for (int round = 0; round < rounds + 1; ++round) {
        const auto step = pickToGenderScreen(running, stage, photos);
        const auto orders = server.requests(standin::Endpoint::uploadImgFinish);
        const auto order = orders.back().path.substr(orders.back().path.rfind('/') + 1);
        const auto floor = floorMilliseconds(folder, server.port(), order, photos);
        server.clearRequests();  // the record keeps every uploaded photo
        if (round == 0) continue;  // warm-up
        ours.push_back(step.milliseconds);
        floors.push_back(floor);
        peak = std::max(peak, step.peakMegabytes);
        start = step.startMegabytes;
    }

    const auto oursMedian = median(ours);
    const auto floorMedian = median(floors);
    std::printf("ten 4032 x 3024 camera photos picked, encoded at quality 0.5 and uploaded, median of %d rounds\n",
                rounds);
    std::printf("  pick to gender screen:            %8.1f ms\n", oursMedian);
    std::printf("  floor (10 encodes + 10 curls):    %8.1f ms\n", floorMedian);
    std::printf("  ratio step / floor:               %8.3f (goal: at most 1.3)\n", oursMedian / floorMedian);
    std::printf("  peak resident memory of the step: %8.1f MB (goal: at most 300 MB; the whole process, stand-in "
                "included, held %.1f MB before the pick)\n",
                peak, start);
    return 0;
}
