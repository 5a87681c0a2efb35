#include "Common/Modules/OnboardingModuleRouter.h"

void OnboardingModuleRouter::finishOnboarding() {
    const auto owner = coordinator();
    if (!owner) return;
    // A copy, so that the completion may end the flow, and with it the stored closure, while it runs.
    if (const auto completion = owner->completion()) completion();
}
