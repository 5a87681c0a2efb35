/*
 * Titles the video screen when it is ready and ends the onboarding when the video has finished.
 */
#include "Assemblys/Modules/WelcomeVideo/WelcomeVideoPresenter.h"

void WelcomeVideoPresenter::viewIsReady() {
    if (const auto screen = view.lock()) screen->setScreenTitle("WelcomeVideo");
}

void WelcomeVideoPresenter::didFinishVideo() { router->finishOnboarding(); }
