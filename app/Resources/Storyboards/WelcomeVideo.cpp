#include "Assemblys/Modules/WelcomeVideo/WelcomeVideoViewController.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Resources/Storyboards/DarkScreenLayout.h"

namespace {
// An empty dark screen: the controller builds the player and the tap view in code.
[[maybe_unused]] const bool welcomeVideoStoryboardRegistered = [] {
    registerScene<WelcomeVideoViewController>(
        "WelcomeVideo", [](WelcomeVideoViewController&, platform::InterfaceBuilder& builder) {
            auto view = makeDarkRoot(builder);
            return view;
        });
    return true;
}();
}  // namespace
