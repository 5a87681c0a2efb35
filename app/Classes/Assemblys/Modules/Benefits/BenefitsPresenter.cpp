/*
 * Gives the benefits screen its title once the view reports that it has loaded.
 */
#include "Assemblys/Modules/Benefits/BenefitsPresenter.h"

#include "UIKit/UIViewController.h"

void BenefitsPresenter::viewIsReady() {
    // The view interface has no title setter, hence the cast; an expired view or one that is no
    // controller is skipped.
    if (const auto controller = std::dynamic_pointer_cast<UIViewController>(view.lock())) {
        controller->setTitle("Benefits");
    }
}
