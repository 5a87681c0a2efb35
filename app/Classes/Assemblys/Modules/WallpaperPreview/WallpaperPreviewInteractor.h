/*
 * Fills the module's interactor place with a class that has no behaviour.
 */
#pragma once

#include "Assemblys/Modules/WallpaperPreview/WallpaperPreviewProtocols.h"

class WallpaperPreviewInteractor final : public WallpaperPreviewInteractorInput {};
