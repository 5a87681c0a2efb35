/*
 * Registers the "Benefits" scene during static initialisation; its callback takes the views from
 * makeIntroScreen, stores the labels and the button in the controller's outlets and returns the
 * root view.
 */
#include "Assemblys/Modules/Benefits/View/BenefitsViewController.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Common/Views/Onboarding/IntroScreenLayout.h"

namespace {
[[maybe_unused]] const bool benefitsStoryboardRegistered = [] {
    registerScene<BenefitsViewController>(
        "Benefits", [](BenefitsViewController& self, platform::InterfaceBuilder& builder) {
            auto views = makeIntroScreen(builder, "closeButton");
            self.titleLabel = views.titleLabel;
            self.subLabel = views.subLabel;
            self.closeButton = views.button;
            return views.view;
        });
    return true;
}();
}  // namespace
