#pragma once

#include "Assemblys/Modules/GenerationTime/GenerationTimeProtocols.h"

// The waiting screen asks nothing of the server: what it shows comes with the order its route wrote.
class GenerationTimeInteractor final : public GenerationTimeInteractorInput {};
