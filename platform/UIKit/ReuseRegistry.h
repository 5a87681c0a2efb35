#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/FatalError.h"
#include "UIKit/UINib.h"

namespace platform::detail {

// The reuse identifiers of a table or collection view: what each makes (a nib or a class) and the views waiting
// to be reused. View must have setReuseIdentifier and prepareForReuse.
template <class View>
class ReuseRegistry {
public:
    using Factory = std::function<std::shared_ptr<View>()>;

    void registerNib(const std::string& identifier, std::shared_ptr<UINib> nib) {
        factories_[identifier] = [nib, identifier]() -> std::shared_ptr<View> {
            const auto objects = nib->instantiate();
            std::shared_ptr<View> view = objects.size() == 1 ? std::dynamic_pointer_cast<View>(objects.front()) : nullptr;
            if (!view) {
                fatalError("invalid nib registered for identifier (" + identifier + ") - nib '" + nib->name() +
                           "' must contain exactly one top level object which must be a " + NSStringFromClass<View>() +
                           " instance");
            }
            return view;
        };
    }
    void registerFactory(const std::string& identifier, Factory factory) { factories_[identifier] = std::move(factory); }
    bool isRegistered(const std::string& identifier) const { return factories_.contains(identifier); }

    // A waiting view (after prepareForReuse), else a new one; none for an identifier nothing was registered for.
    std::shared_ptr<View> dequeue(const std::string& identifier) {
        auto& waiting = pool_[identifier];
        if (!waiting.empty()) {
            auto view = waiting.back();
            waiting.pop_back();
            view->prepareForReuse();
            return view;
        }
        const auto factory = factories_.find(identifier);
        if (factory == factories_.end()) return nullptr;
        auto view = factory->second();
        view->setReuseIdentifier(identifier);
        return view;
    }

    void enqueue(const std::shared_ptr<View>& view) {
        if (view->reuseIdentifier()) pool_[*view->reuseIdentifier()].push_back(view);
    }

private:
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::vector<std::shared_ptr<View>>> pool_;
};

}  // namespace platform::detail
