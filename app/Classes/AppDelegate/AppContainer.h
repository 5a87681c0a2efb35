#pragma once

#include <memory>

#include "Common/DI/DependencyContainer.h"

// The app's one container: a fresh registry with every assembly of the app registered.
std::shared_ptr<DependencyContainer> makeAppContainer();
