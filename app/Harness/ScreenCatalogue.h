#pragma once

#include "Automation/AutomationCommands.h"

// The script command "show NAME": the screen of module NAME on a stage of its own (ModuleStage) in the key window,
// built with the running app's container, so that a script can reach a screen before the launch flow leads to it.
// The screens it knows are listed in ScreenCatalogue.cpp, one line each:
//     {"Wallpapers", [](ModuleStage& stage) { stage.show<WallpapersAssembly>(); }},
platform::AutomationCommand showScreenCommand();
