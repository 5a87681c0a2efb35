#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/InterfaceBuilder.h"

// A nib is a C++ builder of interface objects (a cell with its subviews, a header view), registered by name or made
// on the spot for a storyboard's own views. Loading one runs the builder, then awakeFromNib on every object it made.
class UINib final : public NSObject {
    NS_RUNTIME_NAME("UINib")

    using Builder = std::function<std::vector<std::shared_ptr<UIResponder>>(platform::InterfaceBuilder&)>;

    UINib(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    static void registerNib(const std::string& name, Builder builder);
    // A nib whose one top-level object is a T made by its default constructor and set up by `body`.
    template <class T>
    static void registerNib(const std::string& name, std::function<void(T&, platform::InterfaceBuilder&)> body) {
        registerNib(name, topLevel<T>(std::move(body)));
    }
    template <class T>
    static std::shared_ptr<UINib> make(std::string name, std::function<void(T&, platform::InterfaceBuilder&)> body) {
        return std::make_shared<UINib>(std::move(name), topLevel<T>(std::move(body)));
    }

    // The registered nib of that name; a missing one stops the program, naming it.
    static std::shared_ptr<UINib> named(const std::string& name);

    const std::string& name() const { return name_; }
    std::vector<std::shared_ptr<UIResponder>> instantiate() const;

private:
    template <class T>
    static Builder topLevel(std::function<void(T&, platform::InterfaceBuilder&)> body) {
        static_assert(platform::DeclaresOwnRuntimeName<T>,
                      "a nib's object must state its own run-time name with NS_RUNTIME_NAME");
        return [body = std::move(body)](platform::InterfaceBuilder& builder) {
            auto object = builder.make<T>();
            if (body) body(*object, builder);
            return std::vector<std::shared_ptr<UIResponder>>{object};
        };
    }

    std::string name_;
    Builder builder_;
};
