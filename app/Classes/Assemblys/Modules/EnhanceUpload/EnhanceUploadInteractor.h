#pragma once

#include "Assemblys/Modules/EnhanceUpload/EnhanceUploadProtocols.h"

// The presenter sends the screen's requests itself; there is nothing for an interactor to do.
class EnhanceUploadInteractor final : public EnhanceUploadInteractorInput {};
