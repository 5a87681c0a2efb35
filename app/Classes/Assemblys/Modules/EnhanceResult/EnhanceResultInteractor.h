#pragma once

#include "Assemblys/Modules/EnhanceResult/EnhanceResultProtocols.h"

// The presenter does the screen's work with its services; there is nothing for an interactor to do.
class EnhanceResultInteractor final : public EnhanceResultInteractorInput {};
