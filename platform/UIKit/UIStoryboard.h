#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/FatalError.h"
#include "UIKit/InterfaceBuilder.h"
#include "UIKit/UIViewController.h"

class UIStoryboardSegue final : public NSObject {
    NS_RUNTIME_NAME("UIStoryboardSegue")
    UIStoryboardSegue(std::optional<std::string> identifier, std::shared_ptr<UIViewController> source,
                      std::shared_ptr<UIViewController> destination)
        : identifier_(std::move(identifier)), source_(std::move(source)), destination_(std::move(destination)) {}

    const std::optional<std::string>& identifier() const { return identifier_; }
    const std::shared_ptr<UIViewController>& source() const { return source_; }
    const std::shared_ptr<UIViewController>& destination() const { return destination_; }

private:
    std::optional<std::string> identifier_;
    std::shared_ptr<UIViewController> source_;
    std::shared_ptr<UIViewController> destination_;
};

// Storyboards are registries of C++ builders: each scene (a controller and its view) is registered under the
// storyboard's name and the controller's identifier. A missing storyboard or identifier, or a controller of another
// class than the one asked for, stops the program with a message naming it: storyboards ship with the app, so these
// are faults of the build.
class UIStoryboard final : public NSObject {
    NS_RUNTIME_NAME("UIStoryboard")

    using SceneFactory = std::function<std::shared_ptr<UIViewController>(const std::shared_ptr<UIStoryboard>&)>;

    static void registerScene(const std::string& storyboard, const std::string& identifier, SceneFactory factory,
                              bool isInitial = false);

    // A scene of controller class T (made with its default constructor) whose view `loader` builds; without a
    // loader the view is a plain one. The controller receives awakeFromNib when it is made.
    template <class T>
    static void registerScene(const std::string& storyboard, const std::string& identifier,
                              std::function<std::shared_ptr<UIView>(T&, platform::InterfaceBuilder&)> loader = nullptr,
                              bool isInitial = false) {
        static_assert(platform::DeclaresOwnRuntimeName<T>,
                      "a storyboard's controller must state its own run-time name with NS_RUNTIME_NAME");
        registerScene(
            storyboard, identifier,
            [loader](const std::shared_ptr<UIStoryboard>& owner) -> std::shared_ptr<UIViewController> {
                auto controller = std::make_shared<T>();
                UIViewController::InterfaceFileLoader erased;
                if (loader) {
                    erased = [loader](UIViewController& self, platform::InterfaceBuilder& builder) {
                        return loader(static_cast<T&>(self), builder);
                    };
                }
                controller->setInterfaceFile(owner, std::move(erased));
                controller->awakeFromNib();
                return controller;
            },
            isInitial);
    }

    // UIStoryboard(name:bundle:).
    static std::shared_ptr<UIStoryboard> named(const std::string& name);

    const std::string& name() const { return name_; }
    std::shared_ptr<UIViewController> instantiateInitialViewController();
    std::shared_ptr<UIViewController> instantiateViewController(const std::string& identifier);
    template <class T>
    std::shared_ptr<T> instantiateViewController(const std::string& identifier) {
        auto controller = instantiateViewController(identifier);
        auto typed = std::dynamic_pointer_cast<T>(controller);
        if (!typed) {
            fatalError("Storyboard '" + name_ + "' made a " + NSStringFromClass(*controller) + " for identifier '" +
                       identifier + "', not a " + NSStringFromClass<T>());
        }
        return typed;
    }

    explicit UIStoryboard(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};
