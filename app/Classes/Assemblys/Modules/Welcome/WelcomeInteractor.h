/*
 * Fills the module's interactor slot with an empty class, as this screen has no work for one.
 */
#pragma once

#include "Assemblys/Modules/Welcome/WelcomeProtocols.h"

class WelcomeInteractor final : public WelcomeInteractorInput {};
