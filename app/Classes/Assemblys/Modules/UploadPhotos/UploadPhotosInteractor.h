/*
 * An empty interactor: the presenter sends the order requests itself.
 */
#pragma once

#include "Assemblys/Modules/UploadPhotos/UploadPhotosProtocols.h"

class UploadPhotosInteractor final : public UploadPhotosInteractorInput {};
