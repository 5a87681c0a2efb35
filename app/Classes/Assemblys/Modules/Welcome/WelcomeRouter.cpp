/*
 * Leads on from the greeting by pushing the Benefits module.
 */
#include "Assemblys/Modules/Welcome/WelcomeRouter.h"

#include "Assemblys/Modules/Benefits/BenefitsAssembly.h"

void WelcomeRouter::showBenefits() { pushModule<BenefitsAssembly>(); }
