#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assemblys/Modules/EnhanceResult/EnhanceResultAssembly.h"
#include "Assemblys/Modules/EnhanceResult/View/EnhanceResultViewController.h"
#include "Assemblys/Modules/EnhanceUpload/View/EnhanceUploadViewController.h"
#include "Common/Network/ImageToolReplyModels.h"
#include "Common/Network/MapResponse.h"
#include "Common/Network/Providers.h"
#include "Common/Network/RequestValues.h"
#include "Common/Services/AppConfigKey.h"
#include "Common/Views/SlidableImage/SlidableImage.h"
#include "Dispatch/MainRunLoop.h"
#include "Foundation/UserDefaults.h"
#include "Harness/ScreenTest.h"
#include "UIKit/UINavigationController.h"

namespace enhance_test {

// A picture of one colour, as a photo the user picked.
inline std::shared_ptr<UIImage> solidPhoto(int width, int height, std::uint8_t red, std::uint8_t green,
                                           std::uint8_t blue) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int pixel = 0; pixel < width * height; ++pixel) rgba.insert(rgba.end(), {red, green, blue, 255});
    return UIImage::make(platform::Bitmap{width, height, std::move(rgba)});
}

// The screens of the Enhance flow, as the tests reach them.
class EnhanceScreenTest : public harness::ScreenTest {
protected:
    explicit EnhanceScreenTest(harness::AppOptions options = {}) : ScreenTest(std::move(options)) {
        // As the launch does before any flag is read (a first save reads whether the app was rated).
        UserDefaults::standard().register_(appConfigDefaults());
    }

    // The preview of `photo`, as the list opens it after the user picked it, in a flow without a navigation bar as
    // the Enhance tab's.
    void showPreview(std::shared_ptr<UIImage> photo) {
        const auto module = showModule<EnhanceResultAssembly>([&](EnhanceResultModuleInput& input) {
            input.setIsPreview(true);
            input.setPreviewImage(std::move(photo));
        });
        module.view->navigationController()->setNavigationBarHidden(true);
        driver.settle();
    }

    // The preview's next button: the upload and polling screen for `photo`.
    void openUpload(std::shared_ptr<UIImage> photo) {
        showPreview(std::move(photo));
        driver.tap("downloadView");
        waitForUploadScreen();
    }

    // The upload screen on top of the flow. Its uploading texts are no sign of it: a quick reply may replace them
    // before the first look.
    void waitForUploadScreen() {
        driver.waitUntil([&] { return top<EnhanceUploadViewController>() != nullptr; }, 10,
                         [] { return std::string("the upload screen did not open"); });
    }

    // The controller on top of the flow's stack.
    template <class Controller>
    std::shared_ptr<Controller> top() {
        return std::dynamic_pointer_cast<Controller>(stack().back());
    }

    // The flow's navigation stack, bottom first.
    std::vector<std::shared_ptr<UIViewController>> stack() {
        const auto root = std::dynamic_pointer_cast<UINavigationController>(
            driver.find("titleLabel")->window()->rootViewController());
        return root ? root->viewControllers() : std::vector<std::shared_ptr<UIViewController>>{};
    }

    // A finished enhance order of this device on the stand-in, of a photo of that size and colour, made through the
    // app's own client: uploaded, then checked until its result is there.
    void seedEnhancedPhoto(int width, int height, std::uint8_t red = 90, std::uint8_t green = 140,
                           std::uint8_t blue = 200) {
        auto jpeg = UIImageJPEGRepresentation(*solidPhoto(width, height, red, green, blue), 0.8);
        const auto upload = settled(Promise<std::shared_ptr<UploadEnhanceImageResponse>>(
            performRequest<UploadEnhanceImageResponse>(apiProvider(), ServerAPI::uploadEnhance({*jpeg, deviceIdentifier()}))));
        const auto id = upload->upscale_id.value();
        for (;;) {
            const auto check = settled(Promise<std::shared_ptr<EnhanceCheckGenerationResponse>>(
                performRequest<EnhanceCheckGenerationResponse>(
                    apiProvider(), ServerAPI::checkEnhanceOrderInfo({id, deviceIdentifier()}))));
            if (check->upscale && check->upscale->results) return;
        }
    }

    // Waits, in real time and without moving the clock, for work that does not wait for the clock (an image decoded
    // and written to the disk cache, a photo written to the library); fails the test when it does not come.
    void waitForWork(const std::function<bool()>& condition, const std::string& what) {
        if (!platform::MainRunLoop::runUntil(condition, std::chrono::seconds(30))) ADD_FAILURE() << what;
    }

    // The promise's value once it has settled on the clock.
    template <class T>
    T settled(const Promise<T>& promise) {
        driver.waitUntil([&] { return !promise.isPending(); }, 10, [] { return "the request did not settle"; });
        return promise.value().value();
    }

    std::size_t statusChecks() { return server.requests(standin::Endpoint::upscaleGetInfo).size(); }

    // Waits on the clock until the stand-in has received `count` status checks.
    void waitForStatusChecks(std::size_t count, double seconds) {
        driver.waitUntil([&] { return statusChecks() >= count; }, seconds,
                         [&] { return std::to_string(statusChecks()) + " status checks arrived"; });
    }

    // True when no further status check arrives within `seconds` of the clock.
    bool noStatusCheckBeyond(std::size_t count, double seconds) {
        try {
            driver.waitUntil([&] { return statusChecks() > count; }, seconds, [] { return std::string(); });
        } catch (const platform::AutomationError&) {
            return statusChecks() == count;
        }
        return false;
    }
};

}  // namespace enhance_test
