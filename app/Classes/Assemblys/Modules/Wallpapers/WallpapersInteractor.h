/*
 * Fills the module's interactor place with a class that has no behaviour.
 */
#pragma once

#include "Assemblys/Modules/Wallpapers/WallpapersProtocols.h"

class WallpapersInteractor final : public WallpapersInteractorInput {};
