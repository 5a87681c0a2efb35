/*
 * An interactor without any work: the presenter makes the requests itself.
 */
#pragma once

#include "Assemblys/Modules/CreateNewWallpapers/CreateNewWallpapersProtocols.h"

class CreateNewWallpapersInteractor final : public CreateNewWallpapersInteractorInput {};
