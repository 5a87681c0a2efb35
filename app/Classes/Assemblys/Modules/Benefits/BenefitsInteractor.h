/*
 * Fills the interactor role of the benefits module without adding any behaviour.
 */
#pragma once

#include "Assemblys/Modules/Benefits/BenefitsProtocols.h"

class BenefitsInteractor final : public BenefitsInteractorInput {};
