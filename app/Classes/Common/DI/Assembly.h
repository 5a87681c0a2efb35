#pragma once

#include <memory>

class DependencyContainer;

// The base of every assembly: a short-lived factory that builds one product (a module, a coordinator or a service)
// with the container it was made with. Each concrete assembly adds a `build` with the arguments its product needs.
class Assembly {
public:
    explicit Assembly(std::shared_ptr<DependencyContainer> owner) : container(std::move(owner)) {}

    std::shared_ptr<DependencyContainer> container;
};
