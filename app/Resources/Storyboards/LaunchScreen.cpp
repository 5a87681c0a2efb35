/*
 * Registers the launch scene during static initialization, with a plain UIViewController and a
 * lambda that puts one full-screen image on a white root.
 */
#include "Resources/R.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UIStoryboard.h"

namespace {
// The first screen while the app starts: the launch image over the whole screen, on white.
[[maybe_unused]] const bool launchScreenStoryboardRegistered = [] {
    UIStoryboard::registerScene<UIViewController>(
        std::string(R::storyboard::LaunchScreen::name), "LaunchScreen",
        [](UIViewController&, platform::InterfaceBuilder& builder) {
            const auto bounds = UIScreen::main().bounds();
            auto view = builder.make<UIView>(bounds);
            view->setBackgroundColor(UIColor::white());
            // Made without an outlet name, as the controller isn't used here. The image keeps its
            // proportions and fills the view, so its edges may be cropped, and the mask below
            // makes it follow size changes.
            auto imageView = builder.make<UIImageView>(bounds);
            imageView->setContentMode(UIViewContentMode::scaleAspectFill);
            imageView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleHeight());
            imageView->setImage(R::image::launchScreen());
            view->addSubview(imageView);
            return view;
        },
        true);
    return true;
}();
}  // namespace
