/*
 * Adds nothing to its empty protocol; it fills the interactor type the module helper asks for.
 */
#pragma once

#include "Assemblys/Modules/SearchAI/SearchAIProtocols.h"

class SearchAIInteractor final : public SearchAIInteractorInput {};
