#pragma once

#include "Assemblys/Modules/UploadSettingsStyles/UploadSettingsStylesProtocols.h"

// The presenter sends the screen's two requests itself.
class UploadSettingsStylesInteractor final : public UploadSettingsStylesInteractorInput {};
