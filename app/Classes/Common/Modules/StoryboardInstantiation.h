#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ObjC/NSObject.h"
#include "UIKit/UIStoryboard.h"

// The bare name of a class: its run-time name without the module prefix ("Orvelle.SettingsViewController" gives
// "SettingsViewController"; a name without a "." is returned whole).
template <class T>
std::string className() {
    const auto name = NSStringFromClass<T>();
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

// The controller of type T from the storyboard of that name, where its identifier is its bare class name. A missing
// storyboard or identifier, or a controller of another class, stops the app: storyboards ship with the app.
template <class T>
std::shared_ptr<T> instantiate(const std::string& fromStoryboard) {
    return UIStoryboard::named(fromStoryboard)->instantiateViewController<T>(className<T>());
}

// Registers the scene of controller class T in the storyboard of that name, under the identifier `instantiate` looks
// for, so that the two can never disagree; `loader` builds the controller's view.
template <class T>
void registerScene(const std::string& inStoryboard,
                   std::function<std::shared_ptr<UIView>(T&, platform::InterfaceBuilder&)> loader) {
    UIStoryboard::registerScene<T>(inStoryboard, className<T>(), std::move(loader));
}

template <class T>
std::shared_ptr<T> instantiateFromMainStoryboard() {
    return instantiate<T>("Main");
}
