/*
 * Holds an interactor without work: the presenter calls the services itself.
 */
#pragma once

#include "Assemblys/Modules/PackPreview/PackPreviewProtocols.h"

class PackPreviewInteractor final : public PackPreviewInteractorInput {};
