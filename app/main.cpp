/*
 * Runs the app through UIApplicationMain, giving it a factory for the AppDelegate and the command
 * from showScreenCommand().
 */
#include <memory>

#include "AppDelegate/AppDelegate.h"
#include "Automation/UIApplicationMain.h"
#include "Harness/ScreenCatalogue.h"

int main(int argc, char** argv) {
    UIApplicationMain(argc, argv, [] { return std::make_shared<AppDelegate>(); }, {showScreenCommand()});
    return 0;
}
