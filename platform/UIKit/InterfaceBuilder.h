#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "UIKit/UIView.h"

class UIViewController;

namespace platform {

// What a storyboard scene's or nib's C++ builder uses to make its objects the way an interface file does: objects
// made here run their initWithCoder hook at once and their awakeFromNib once the whole file is loaded (after every
// outlet is connected); an outlet's view carries the outlet's name as its accessibility identifier.
class InterfaceBuilder {
public:
    template <class T, class... Args>
    std::shared_ptr<T> make(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        if constexpr (std::is_base_of_v<UIView, T>) object->initWithCoder();
        if constexpr (std::is_base_of_v<UIResponder, T>) made_.push_back(object);
        return object;
    }

    template <class T>
    std::shared_ptr<T> outlet(std::string_view name, std::shared_ptr<T> view) {
        view->setAccessibilityIdentifier(std::string(name));
        return view;
    }

    // make + outlet in one.
    template <class T, class... Args>
    std::shared_ptr<T> makeOutlet(std::string_view name, Args&&... args) {
        return outlet(name, make<T>(std::forward<Args>(args)...));
    }

    // An outlet collection: the views are named "name[0]", "name[1]", ... in order.
    template <class T>
    std::vector<std::shared_ptr<T>> outletCollection(std::string_view name, std::vector<std::shared_ptr<T>> views) {
        for (std::size_t index = 0; index < views.size(); ++index) {
            views[index]->setAccessibilityIdentifier(std::string(name) + "[" + std::to_string(index) + "]");
        }
        return views;
    }

    // An embed segue: once the scene's view is built, the source controller is asked to prepare for the segue,
    // then `destination` becomes its child, filling `container`.
    void embed(std::shared_ptr<UIView> container, std::string identifier, std::shared_ptr<UIViewController> destination);

    // For the loaders of storyboards and nibs.
    void awakeAll();
    void performEmbeds(UIViewController& source);

private:
    struct Embed {
        std::shared_ptr<UIView> container;
        std::string identifier;
        std::shared_ptr<UIViewController> destination;
    };
    std::vector<std::shared_ptr<UIResponder>> made_;
    std::vector<Embed> embeds_;
};

}  // namespace platform
