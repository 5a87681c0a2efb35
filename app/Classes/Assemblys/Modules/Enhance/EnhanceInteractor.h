#pragma once

#include "Assemblys/Modules/Enhance/EnhanceProtocols.h"

// The presenter does the screen's work with its services; there is nothing for an interactor to do.
class EnhanceInteractor final : public EnhanceInteractorInput {};
