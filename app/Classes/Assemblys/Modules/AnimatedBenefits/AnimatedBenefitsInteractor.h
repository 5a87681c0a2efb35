/*
 * Fills the module's interactor role with a class that adds no behaviour.
 */
#pragma once

#include "Assemblys/Modules/AnimatedBenefits/AnimatedBenefitsProtocols.h"

class AnimatedBenefitsInteractor final : public AnimatedBenefitsInteractorInput {};
