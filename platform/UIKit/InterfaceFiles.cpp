/*
 * Holds the process-wide registries of storyboard scenes and nibs and builds objects from them.
 * Scene factories and nib builders are registered by name first; `named` then stops the program
 * for an unknown name, and the instantiate methods run the stored function. One mutex guards both
 * registries. It is not recursive, so factories and builders run after it is released and may load
 * further scenes or nibs themselves.
 */
#include <map>
#include <mutex>

#include "Core/FatalError.h"
#include "UIKit/InterfaceBuilder.h"
#include "UIKit/UINib.h"
#include "UIKit/UIStoryboard.h"

namespace {
struct StoryboardEntry {
    std::map<std::string, UIStoryboard::SceneFactory> scenes;
    // Stays empty until a scene is registered as the initial one.
    std::optional<std::string> initial;
};

struct Registries {
    std::mutex mutex;
    std::map<std::string, StoryboardEntry> storyboards;
    std::map<std::string, UINib::Builder> nibs;
};

Registries& registries() {
    // Constructed at the first call, so registrations made while static objects are initialised
    // find it ready.
    static Registries shared;
    return shared;
}
}  // namespace

void platform::InterfaceBuilder::embed(std::shared_ptr<UIView> container, std::string identifier,
                                       std::shared_ptr<UIViewController> destination) {
    embeds_.push_back({std::move(container), std::move(identifier), std::move(destination)});
}

void platform::InterfaceBuilder::awakeAll() {
    for (const auto& object : made_) object->awakeFromNib();
    // Hooks run in the order the objects were made; clearing drops the references and keeps a
    // second call from waking them again.
    made_.clear();
}

void platform::InterfaceBuilder::performEmbeds(UIViewController& source) {
    auto sourcePointer = source.sharedAs<UIViewController>();
    for (const auto& embed : embeds_) {
        const UIStoryboardSegue segue(embed.identifier, sourcePointer, embed.destination);
        // Runs before the destination becomes a child and before its view is asked for here, so
        // the source can still configure it.
        source.prepare(segue, nullptr);
        source.addChild(embed.destination);
        const auto& childView = embed.destination->view();
        // The container's bounds, not its frame, because the child's frame is in the container's
        // own coordinates; the mask then keeps it filling the container.
        childView->setFrame(embed.container->bounds());
        childView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleHeight());
        embed.container->addSubview(childView);
        embed.destination->didMoveToParent(sourcePointer);
    }
    embeds_.clear();
}

// Registering an identifier again replaces its factory. The last scene flagged as initial wins,
// and an unflagged one leaves the earlier choice alone.
void UIStoryboard::registerScene(const std::string& storyboard, const std::string& identifier, SceneFactory factory,
                                 bool isInitial) {
    auto& shared = registries();
    std::lock_guard lock(shared.mutex);
    auto& entry = shared.storyboards[storyboard];
    entry.scenes[identifier] = std::move(factory);
    if (isInitial) entry.initial = identifier;
}

std::shared_ptr<UIStoryboard> UIStoryboard::named(const std::string& name) {
    auto& shared = registries();
    std::lock_guard lock(shared.mutex);
    if (!shared.storyboards.contains(name)) fatalError("Could not find a storyboard named '" + name + "'");
    return std::make_shared<UIStoryboard>(name);
}

std::shared_ptr<UIViewController> UIStoryboard::instantiateInitialViewController() {
    // Copied out under the lock, which must be released before instantiateViewController locks the
    // same mutex.
    std::optional<std::string> initial;
    {
        auto& shared = registries();
        std::lock_guard lock(shared.mutex);
        initial = shared.storyboards[name_].initial;
    }
    // A storyboard without an initial scene gives null, while an unknown identifier is fatal.
    return initial ? instantiateViewController(*initial) : nullptr;
}

std::shared_ptr<UIViewController> UIStoryboard::instantiateViewController(const std::string& identifier) {
    // A copy of the factory lets it run without the lock.
    SceneFactory factory;
    {
        auto& shared = registries();
        std::lock_guard lock(shared.mutex);
        const auto& scenes = shared.storyboards[name_].scenes;
        if (const auto found = scenes.find(identifier); found != scenes.end()) factory = found->second;
    }
    if (!factory) {
        fatalError("Storyboard '" + name_ + "' doesn't contain a view controller with identifier '" + identifier + "'");
    }
    return factory(sharedAs<UIStoryboard>());
}

void UINib::registerNib(const std::string& name, Builder builder) {
    auto& shared = registries();
    std::lock_guard lock(shared.mutex);
    shared.nibs[name] = std::move(builder);
}

std::shared_ptr<UINib> UINib::named(const std::string& name) {
    auto& shared = registries();
    std::lock_guard lock(shared.mutex);
    const auto found = shared.nibs.find(name);
    if (found == shared.nibs.end()) fatalError("Could not load the nib named '" + name + "'");
    return std::make_shared<UINib>(name, found->second);
}

std::vector<std::shared_ptr<UIResponder>> UINib::instantiate() const {
    platform::InterfaceBuilder builder;
    auto objects = builder_ ? builder_(builder) : std::vector<std::shared_ptr<UIResponder>>{};
    // Waits until the builder has returned, when its outlets are connected. Objects the builder
    // made are woken even if they are not in the returned list.
    builder.awakeAll();
    return objects;
}
