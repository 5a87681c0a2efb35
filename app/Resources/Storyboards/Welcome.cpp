/*
 * Registers the builder of the "Welcome" scene during static initialisation. makeIntroScreen makes
 * the screen, with its button under the outlet name "continueButton"; the builder then stores the
 * labels and the button in the controller and returns the root view.
 */
#include "Assemblys/Modules/Welcome/View/WelcomeViewController.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Common/Views/Onboarding/IntroScreenLayout.h"

namespace {
[[maybe_unused]] const bool welcomeStoryboardRegistered = [] {
    registerScene<WelcomeViewController>(
        "Welcome", [](WelcomeViewController& self, platform::InterfaceBuilder& builder) {
            auto views = makeIntroScreen(builder, "continueButton");
            self.titleLabel = views.titleLabel;
            self.subLabel = views.subLabel;
            self.continueButton = views.button;
            return views.view;
        });
    return true;
}();
}  // namespace
