/*
 * Adds nothing to its interface; the presenter performs the requests itself.
 */
#pragma once

#include "Assemblys/Modules/UploadingPhotos/UploadingPhotosProtocols.h"

class UploadingPhotosInteractor final : public UploadingPhotosInteractorInput {};
