/*
 * Fills the module's interactor slot and adds no behaviour of its own.
 */
#pragma once

#include "Assemblys/Modules/Main/MainProtocols.h"

class MainInteractor final : public MainInteractorInput {};
