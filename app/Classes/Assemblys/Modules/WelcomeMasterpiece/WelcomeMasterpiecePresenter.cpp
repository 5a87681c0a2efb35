/*
 * Supplies the three cards when the view is ready and ends the onboarding when continue is tapped.
 */
#include "Assemblys/Modules/WelcomeMasterpiece/WelcomeMasterpiecePresenter.h"

#include "Resources/R.h"

void WelcomeMasterpiecePresenter::viewIsReady() {
    const auto screen = view.lock();
    if (screen) screen->setScreenTitle("WelcomeMasterpiece");
    // The captions are the same in every language.
    items = {{"Generate mind-blowing avatars from your photos and videos", R::file::stSecondVideoMP4()},
             {"", R::file::maSecondVideoMP4()},
             {"One tap, and your art piece is ready!", R::file::elSecondVideoMP4()}};
    // Has to follow the assignment, because the reload makes the view read items back through
    // cards().
    if (screen) screen->reloadCards();
}

void WelcomeMasterpiecePresenter::didTapContinue() { router->finishOnboarding(); }
