#include "Common/Coordinators/Router.h"

#include <algorithm>

namespace {
// Marks the router's own pops while they run.
class PoppingScope {
public:
    explicit PoppingScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~PoppingScope() { flag_ = false; }
    PoppingScope(const PoppingScope&) = delete;
    PoppingScope& operator=(const PoppingScope&) = delete;

private:
    bool& flag_;
};
}  // namespace

std::shared_ptr<Router> Router::make(std::shared_ptr<UINavigationController> navigationController) {
    auto router = std::make_shared<Router>(Token{}, std::move(navigationController));
    router->navigationController_->setDelegate(router);
    return router;
}

Router::Router(Token, std::shared_ptr<UINavigationController> navigationController)
    : navigationController_(std::move(navigationController)) {}

void Router::push(const Presentable& module, bool hideBottomBar, Completion completion) {
    const auto controller = module.toPresent();
    if (!controller || std::dynamic_pointer_cast<UINavigationController>(controller)) return;
    controller->setHidesBottomBarWhenPushed(hideBottomBar);
    navigationController_->pushViewController(controller, true);
    if (completion) completions_[controller] = std::move(completion);
}

void Router::present(const Presentable& module, UIModalPresentationStyle style) {
    const auto controller = module.toPresent();
    if (!controller) return;
    controller->setModalPresentationStyle(style);
    navigationController_->present(controller, true);
}

// The platform finishes a transition inside the call that starts it, so the navigation delegate hears of the
// router's own pops before they return. The router runs those completions itself, afterwards and in the order the
// platform reports the popped controllers, as it would once an animated pop had ended.
void Router::popModule(bool animated) {
    std::shared_ptr<UIViewController> popped;
    {
        const PoppingScope scope(poppingItself_);
        popped = navigationController_->popViewController(animated);
    }
    if (popped) runCompletion(popped);
}

void Router::popToRootModule(bool animated) {
    std::vector<std::shared_ptr<UIViewController>> popped;
    {
        const PoppingScope scope(poppingItself_);
        popped = navigationController_->popToRootViewController(animated);
    }
    for (const auto& controller : popped) runCompletion(controller);
}

void Router::setRootModule(const Presentable& module, bool hideBar) {
    const auto controller = module.toPresent();
    if (!controller) return;
    // Each completion runs once, so the ones run here are forgotten.
    auto pending = std::move(completions_);
    completions_.clear();
    for (auto& [leaving, completion] : pending) completion();
    navigationController_->setViewControllers({controller}, false);
    navigationController_->setNavigationBarHidden(hideBar);
}

void Router::didShow(UINavigationController& navigationController, const std::shared_ptr<UIViewController>&, bool) {
    if (poppingItself_) return;
    const auto transition = navigationController.transitionCoordinator();
    if (!transition) return;
    const auto from = transition->viewControllerForKey(UITransitionContextViewControllerKey::from);
    const auto& stack = navigationController.viewControllers();
    if (!from || std::find(stack.begin(), stack.end(), from) != stack.end()) return;
    runCompletion(from);
}

void Router::runCompletion(const std::shared_ptr<UIViewController>& controller) {
    const auto found = completions_.find(controller);
    if (found == completions_.end()) return;
    const auto completion = std::move(found->second);
    completions_.erase(found);
    completion();
}
