/*
 * An interactor without any work: it fills the slot that the presenter and assembly name.
 */
#pragma once

#include "Assemblys/Modules/BlackOnboard/BlackOnboardProtocols.h"

class BlackOnboardInteractor final : public BlackOnboardInteractorInput {};
