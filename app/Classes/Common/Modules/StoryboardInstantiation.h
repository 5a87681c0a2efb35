#pragma once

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

template <class T>
std::shared_ptr<T> instantiateFromMainStoryboard() {
    return instantiate<T>("Main");
}
