/*
 * Carries out the script command that shows a screen by name: the name is looked up in a fixed
 * table of functions, and the one found builds its module on a new stage made with the running
 * app's container. An unknown name, or an app that has not launched, ends in an AutomationError
 * before the stage on show is replaced.
 */
#include "Harness/ScreenCatalogue.h"

#include <map>
#include <memory>

#include "AppDelegate/AppDelegate.h"
#include "Assemblys/Modules/SearchAI/SearchAIAssembly.h"
#include "Assemblys/Modules/Wallpapers/WallpapersAssembly.h"
#include "Harness/ModuleStage.h"
#include "UIKit/UIApplication.h"

namespace {
using StageScreen = std::function<void(ModuleStage&)>;

// A tab's root screen, whose flow hides the navigation bar.
template <class Assembly>
void stageTabRoot(ModuleStage& stage) {
    // The module is shown first: its view has a navigation controller only once it is on the
    // stage's stack, and showing it leaves the bar visible.
    stage.show<Assembly>().view->navigationController()->setNavigationBarHidden(true);
}

const std::map<std::string, StageScreen, std::less<>>& screens() {
    static const std::map<std::string, StageScreen, std::less<>> catalogue = {
        {"SearchAI", stageTabRoot<SearchAIAssembly>},
        {"Wallpapers", stageTabRoot<WallpapersAssembly>},
    };
    return catalogue;
}
}  // namespace

platform::AutomationCommand showScreenCommand() {
    return {"show", "show NAME", 1, 1,
            [](const platform::CommandArguments& arguments, platform::AutomationDriver& driver, std::ostream&) {
                // The last screen shown stays on its stage until another is shown.
                static std::shared_ptr<ModuleStage> stage;
                const auto found = screens().find(arguments[0]);
                if (found == screens().end()) {
                    std::string known;
                    for (const auto& [name, screen] : screens()) known += (known.empty() ? "" : ", ") + name;
                    throw platform::AutomationError{"No screen '" + arguments[0] + "' (there are: " + known + ")"};
                }
                // The cast gives null both without a delegate and with one of another type.
                const auto app = std::dynamic_pointer_cast<AppDelegate>(UIApplication::shared().delegate());
                if (!app) throw platform::AutomationError{"The app has not launched"};
                stage = std::make_shared<ModuleStage>(app->container());
                found->second(*stage);
                driver.settle();
            }};
}
