#include "Assemblys/Modules/WelcomeVideo/WelcomeVideoViewController.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "UIKit/UIScreen.h"

namespace {
// An empty dark screen: the controller builds the player and the tap view in code.
[[maybe_unused]] const bool registered = [] {
    registerScene<WelcomeVideoViewController>(
        "WelcomeVideo", [](WelcomeVideoViewController&, platform::InterfaceBuilder& builder) {
            auto view = builder.make<UIView>(UIScreen::main().bounds());
            view->setBackgroundColor(colorWithHex("0D0D0D"));
            return view;
        });
    return true;
}();
}  // namespace
