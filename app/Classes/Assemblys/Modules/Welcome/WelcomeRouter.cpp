#include "Assemblys/Modules/Welcome/WelcomeRouter.h"

#include "Assemblys/Modules/Benefits/BenefitsAssembly.h"
#include "Assemblys/Modules/BenefitsQuiz/BenefitsQuizAssembly.h"

void WelcomeRouter::showBenefits() { pushModule<BenefitsAssembly>(); }

void WelcomeRouter::showBenefitsQuiz() { pushModule<BenefitsQuizAssembly>(); }
