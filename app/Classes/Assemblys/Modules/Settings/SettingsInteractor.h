#pragma once

#include "Assemblys/Modules/Settings/SettingsProtocols.h"

// The sheet asks nothing of the server.
class SettingsInteractor final : public SettingsInteractorInput {};
