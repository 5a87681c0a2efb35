/*
 * Fills the interactor role of the quiz module without adding any behaviour.
 */
#pragma once

#include "Assemblys/Modules/BenefitsQuiz/BenefitsQuizProtocols.h"

class BenefitsQuizInteractor final : public BenefitsQuizInteractorInput {};
