/*
 * An interactor with no work of its own, filling the module's interactor slot.
 */
#pragma once

#include "Assemblys/Modules/PhotoPreview/PhotoPreviewProtocols.h"

class PhotoPreviewInteractor final : public PhotoPreviewInteractorInput {};
