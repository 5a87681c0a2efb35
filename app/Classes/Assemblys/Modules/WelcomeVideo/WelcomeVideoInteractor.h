/*
 * Fills the module's interactor slot with an empty class, as nothing here needs one.
 */
#pragma once

#include "Assemblys/Modules/WelcomeVideo/WelcomeVideoProtocols.h"

class WelcomeVideoInteractor final : public WelcomeVideoInteractorInput {};
