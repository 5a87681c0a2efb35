/*
 * Fills the module's interactor slot with an empty class; the presenter builds the cards itself.
 */
#pragma once

#include "Assemblys/Modules/WelcomeMasterpiece/WelcomeMasterpieceProtocols.h"

class WelcomeMasterpieceInteractor final : public WelcomeMasterpieceInteractorInput {};
