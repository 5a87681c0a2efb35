#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assemblys/Modules/EnhanceResult/EnhanceResultAssembly.h"
#include "Assemblys/Modules/EnhanceResult/View/EnhanceResultViewController.h"
#include "Common/Views/SlidableImage/SlidableImage.h"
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
    using ScreenTest::ScreenTest;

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
        driver.waitFor("Uploading Your Photo");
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
