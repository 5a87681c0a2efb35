// Ten 1 MB photos uploaded as ten parallel multipart requests over loopback: the request provider against ten
// parallel curl processes sending the same requests to the same server, in the same run. Prints the medians and
// their ratio (provider / curl); the goal is at most 1.2.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "Dispatch/MainRunLoop.h"
#include "LoopbackServer.h"
#include "Network/RequestLogger.h"
#include "Network/RequestProvider.h"

extern char** environ;

namespace {

constexpr int photoCount = 10;
constexpr std::size_t photoSize = 1 << 20;
constexpr int rounds = 15;
// These rounds run both sides in full, but their times are dropped.
constexpr int warmUpRounds = 2;

// One upload as the provider sees it. It keeps its own photo bytes, so the same target can be sent
// again in every round.
struct UploadTarget final : RequestTarget {
    UploadTarget(URL base, int index, std::vector<std::uint8_t> photo)
        : base_(std::move(base)), index_(index), photo_(std::move(photo)) {}
    URL baseURL() const override { return base_; }
    std::string path() const override { return "upload_img_one/7"; }
    HTTPMethod method() const override { return HTTPMethod::post; }
    // The part name, file name, content type and device_id match what uploadWithCurl puts in its
    // form and address; change both together, or the two sides no longer send the same request.
    RequestTask task() const override {
        const auto number = std::to_string(index_);
        return RequestTask::multipartUpload({{photo_, "img_" + number, "user_photo_" + number, "image/jpeg"}},
                                            {{"device_id", "bench"}});
    }
    HTTPHeaders headers() const override { return {{"Content-Type", "application/json"}}; }

    URL base_;
    int index_;
    std::vector<std::uint8_t> photo_;
};

using SteadyClock = std::chrono::steady_clock;

double millisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// Starts all the requests, then runs the main loop until every callback has reported. The
// callbacks hold references to the local counters, so the function must not return earlier; on a
// time-out or a failed upload it ends the process.
double uploadWithProvider(const RequestProvider<UploadTarget>& provider, const std::vector<UploadTarget>& targets) {
    const auto start = SteadyClock::now();
    int succeeded = 0;
    int finished = 0;
    for (const auto& target : targets) {
        provider.request(target, [&](TransportResult result) {
            const auto* response = std::get_if<HTTPResponse>(&result);
            // A result that holds no HTTPResponse gives a null pointer here, so it counts as
            // finished but not as succeeded.
            succeeded += response && response->statusCode == 200;
            ++finished;
        });
    }
    if (!platform::MainRunLoop::runUntil([&] { return finished == photoCount; }, std::chrono::seconds(60)) ||
        succeeded != photoCount) {
        std::fprintf(stderr, "provider uploads failed\n");
        std::exit(1);
    }
    return millisecondsSince(start);
}

// Starts one curl process per photo and waits for them all, so the time includes starting and
// ending the processes.
double uploadWithCurl(const URL& url, const std::vector<std::filesystem::path>& files) {
    const auto start = SteadyClock::now();
    std::vector<pid_t> children;
    for (int index = 1; index <= photoCount; ++index) {
        const auto number = std::to_string(index);
        const auto form = "img_" + number + "=@" + files[static_cast<std::size_t>(index - 1)].string() +
                          ";type=image/jpeg;filename=user_photo_" + number;
        // The path is joined to the base as plain text, so the base has to end in a slash, as
        // "/step/" does.
        const auto address = url.absoluteString() + "upload_img_one/7?device_id=bench";
        // With -f an HTTP error gives a nonzero exit status, which the check below relies on. The
        // empty "Expect:" removes that header, so curl does not wait for an interim reply before
        // it sends the body.
        std::vector<std::string> arguments = {"curl", "-s", "-f", "-o", "/dev/null", "-H", "Expect:", "-F", form,
                                              address};
        std::vector<char*> argv;
        // These pointers lead into the strings of arguments, which must not change or go away
        // before the process is started. The list ends with a null pointer.
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        if (posix_spawnp(&child, "curl", nullptr, nullptr, argv.data(), environ) != 0) {
            std::fprintf(stderr, "cannot start curl\n");
            std::exit(1);
        }
        children.push_back(child);
    }
    // Waiting begins only once all ten are running; a wait inside the loop above would make the
    // uploads run one after another.
    for (const auto child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "curl upload failed\n");
            std::exit(1);
        }
    }
    return millisecondsSince(start);
}

// Works on a copy, because sorting changes the order. Of 15 values it takes index 7, the eighth;
// the list must not be empty.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

int main() {
    LoopbackServer server;
    const auto base = server.url("/step/");
    // The process id keeps two benchmarks running at once out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("orvelle-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);

    // The fixed seed gives the same bytes in every run of the benchmark.
    std::mt19937 random(7);
    std::vector<UploadTarget> targets;
    std::vector<std::filesystem::path> files;
    for (int index = 1; index <= photoCount; ++index) {
        std::vector<std::uint8_t> photo(photoSize);
        for (auto& byte : photo) byte = static_cast<std::uint8_t>(random());
        files.push_back(folder / ("photo" + std::to_string(index) + ".jpeg"));
        // Written before the photo is moved into its target, since the vector has no dependable
        // contents afterwards. The temporary stream closes at the end of the statement, so the
        // file is complete before curl reads it.
        std::ofstream(files.back(), std::ios::binary).write(reinterpret_cast<const char*>(photo.data()),
                                                             static_cast<std::streamsize>(photo.size()));
        targets.emplace_back(base, index, std::move(photo));
    }
    // As the app builds its providers: with the verbose logger, here writing nowhere.
    const RequestProvider<UploadTarget> provider({std::make_shared<RequestLogger>([](std::string_view) {})});

    std::vector<double> ours;
    std::vector<double> reference;
    // Both sides are timed in each of the 17 rounds, so a slow spell of the machine tends to
    // affect both; the last 15 rounds count.
    for (int round = 0; round < warmUpRounds + rounds; ++round) {
        const double providerTime = uploadWithProvider(provider, targets);
        const double curlTime = uploadWithCurl(base, files);
        if (round < warmUpRounds) continue;
        ours.push_back(providerTime);
        reference.push_back(curlTime);
    }
    // The files have to stay until here, because curl reads them again in each round.
    std::filesystem::remove_all(folder);

    const double oursMedian = median(ours);
    const double referenceMedian = median(reference);
    std::printf("ten parallel 1 MB multipart uploads over loopback, median of %d rounds\n", rounds);
    std::printf("  request provider:      %8.2f ms\n", oursMedian);
    std::printf("  ten curl processes:    %8.2f ms\n", referenceMedian);
    std::printf("  ratio provider / curl: %8.3f (goal: at most 1.2)\n", oursMedian / referenceMedian);
    return 0;
}
