#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// The root of the platform's object classes. Objects are always owned by std::shared_ptr, so any of them can hand out
// strong or weak references to itself, also as one of the protocols (abstract classes) its class adopts.
class NSObject : public std::enable_shared_from_this<NSObject> {
public:
    static constexpr std::string_view runtimeName = "NSObject";

    NSObject() = default;
    NSObject(const NSObject&) = delete;
    NSObject& operator=(const NSObject&) = delete;
    virtual ~NSObject() = default;

    // The run-time class name: bare for the platform's classes ("UIView"), module-qualified for an app's
    // ("Orvelle.MainCell"). Every class states its own with NS_RUNTIME_NAME.
    virtual std::string_view runtimeClassName() const { return runtimeName; }
    // Never defined: its return type names the class that declared the run-time name (see DeclaresOwnRuntimeName).
    auto runtimeNameDeclarer() const -> decltype(this);

    template <class T>
    std::shared_ptr<T> sharedAs() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }
    template <class T>
    std::weak_ptr<T> weakAs() {
        return sharedAs<T>();
    }
};

// Gives a class its run-time name; one line at the top of the class body (it leaves the body in public access):
//     class MainCell : public UITableViewCell {
//         NS_RUNTIME_NAME("Orvelle.MainCell")
#define NS_RUNTIME_NAME(name)                                                            \
public:                                                                                  \
    static constexpr std::string_view runtimeName = name;                                \
    std::string_view runtimeClassName() const override { return runtimeName; }           \
    auto runtimeNameDeclarer() const -> decltype(this);

namespace platform {
// True when T states its own run-time name rather than inheriting its parent's: a class that forgets
// NS_RUNTIME_NAME would otherwise answer to its parent's name, and a storyboard or nib lookup by that name fails far
// from the mistake.
template <class T>
concept DeclaresOwnRuntimeName =
    std::is_same_v<decltype(std::declval<const T&>().runtimeNameDeclarer()), const T*>;
}  // namespace platform

// NSStringFromClass(T.self); a class without its own NS_RUNTIME_NAME does not compile.
template <class T>
std::string NSStringFromClass() {
    static_assert(platform::DeclaresOwnRuntimeName<T>,
                  "the class must state its own run-time name with NS_RUNTIME_NAME");
    return std::string(T::runtimeName);
}

inline std::string NSStringFromClass(const NSObject& object) { return std::string(object.runtimeClassName()); }
