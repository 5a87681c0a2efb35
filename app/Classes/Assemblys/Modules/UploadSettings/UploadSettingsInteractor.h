#pragma once

#include "Assemblys/Modules/UploadSettings/UploadSettingsProtocols.h"

// The screen sends no request: the options come from the list service, held by the presenter.
class UploadSettingsInteractor final : public UploadSettingsInteractorInput {};
