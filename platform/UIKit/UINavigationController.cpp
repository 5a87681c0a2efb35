/*
 * Keeps a stack of child controllers and shows the top one's view beneath a navigation bar.
 * Pushes, pops and replacements work out the wanted stack and hand it to changeStack, which finds
 * who joined and who left, swaps the views and makes the containment, appearance and delegate
 * calls in a fixed order. The bar is made on first use and takes its title from the top
 * controller, then and after each stack change.
 */
#include "UIKit/UINavigationController.h"

#include <algorithm>

#include "Core/FatalError.h"
#include "UIKit/MainThread.h"
#include "UIKit/UIScreen.h"

// Made on first use to fill the bar, which it then follows through its flexible width and height;
// later calls return the same label.
const std::shared_ptr<UILabel>& UINavigationBar::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = std::make_shared<UILabel>(CGRect(0, 0, bounds().width(), bounds().height()));
        titleLabel_->setTextAlignment(NSTextAlignment::center);
        titleLabel_->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleHeight());
        addSubview(titleLabel_);
    }
    return titleLabel_;
}

std::shared_ptr<UINavigationController> UINavigationController::make(std::shared_ptr<UIViewController> root) {
    auto navigation = std::make_shared<UINavigationController>();
    // The root is set only after make_shared, since changeStack needs a shared pointer to the
    // navigation controller itself.
    if (root) navigation->setViewControllers({std::move(root)}, false);
    return navigation;
}

std::shared_ptr<UIViewController> UINavigationController::visibleViewController() const {
    if (const auto presented = presentedViewController()) return presented;
    return topViewController();
}

void UINavigationController::loadView() {
    UIViewController::loadView();
    auto& container = *view();
    if (const auto top = topViewController()) {
        const auto& childView = top->view();
        childView->setFrame(container.bounds());
        childView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleHeight());
        container.addSubview(childView);
    }
    // The bar is added last so that it lies above the child's view; changeStack keeps that order
    // when it inserts later views.
    container.addSubview(navigationBar());
}

const std::shared_ptr<UINavigationBar>& UINavigationController::navigationBar() {
    if (!navigationBar_) {
        // Until the view is loaded the screen's width stands in for it. On the default phone
        // profile that gives a frame of (0, 47, 390, 44), directly below the top safe area.
        const CGFloat width = isViewLoaded() ? view()->bounds().width() : UIScreen::main().bounds().width();
        const CGFloat top = UIScreen::main().profile().safeAreaInsets.top;
        navigationBar_ = std::make_shared<UINavigationBar>(CGRect(0, top, width, 44));
        navigationBar_->setAutoresizingMask(UIViewAutoresizing::flexibleWidth());
        navigationBar_->setHidden(navigationBarHidden_);
        // Must follow the assignment of navigationBar_, as updateBar returns at once without a
        // bar. It picks up the title of a controller put on the stack before the bar existed.
        updateBar();
    }
    return navigationBar_;
}

void UINavigationController::setNavigationBarHidden(bool hidden, bool) {
    navigationBarHidden_ = hidden;
    navigationBar()->setHidden(hidden);
}

void UINavigationController::updateBar() {
    if (!navigationBar_) return;
    const auto top = topViewController();
    navigationBar_->titleLabel()->setText(top ? top->title() : std::nullopt);
}

std::shared_ptr<UIViewControllerTransitionCoordinator> UINavigationController::transitionCoordinator() const {
    // coordinator_ is set only while changeStack runs an animated change of the top controller on
    // screen; at other times the base class answers.
    return coordinator_ ? coordinator_ : UIViewController::transitionCoordinator();
}

void UINavigationController::pushViewController(const std::shared_ptr<UIViewController>& controller, bool animated) {
    platform::detail::requireMainThread("UINavigationController::pushViewController");
    if (!controller) return;
    if (std::dynamic_pointer_cast<UINavigationController>(controller)) {
        fatalError("Pushing a navigation controller is not supported");
    }
    if (std::find(stack_.begin(), stack_.end(), controller) != stack_.end()) {
        fatalError("Pushing the same view controller instance (" + NSStringFromClass(*controller) +
                   ") more than once is not supported");
    }
    auto stack = stack_;
    stack.push_back(controller);
    changeStack(std::move(stack), animated, false);
}

std::shared_ptr<UIViewController> UINavigationController::popViewController(bool animated) {
    if (stack_.size() < 2) return nullptr;
    // Copied before changeStack replaces stack_, so the caller still receives the controller that
    // left.
    auto popped = stack_.back();
    changeStack({stack_.begin(), stack_.end() - 1}, animated, false);
    return popped;
}

std::vector<std::shared_ptr<UIViewController>> UINavigationController::popToRootViewController(bool animated) {
    if (stack_.empty()) return {};
    return popToViewController(stack_.front(), animated);
}

std::vector<std::shared_ptr<UIViewController>> UINavigationController::popToViewController(
    const std::shared_ptr<UIViewController>& target, bool animated) {
    const auto found = std::find(stack_.begin(), stack_.end(), target);
    // A target that is missing or already on top pops nothing. With A, B, C on the stack and A as
    // target, found + 1 is at B, so B and C are returned and A stays.
    if (found == stack_.end() || found + 1 == stack_.end()) return {};
    std::vector<std::shared_ptr<UIViewController>> popped(found + 1, stack_.end());
    changeStack({stack_.begin(), found + 1}, animated, false);
    return popped;
}

void UINavigationController::setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers,
                                                bool animated) {
    changeStack(std::move(controllers), animated, false);
}

bool UINavigationController::performInteractivePop() {
    if (stack_.size() < 2) return false;
    // The same change as an animated popViewController, except that the coordinator is marked
    // interactive.
    changeStack({stack_.begin(), stack_.end() - 1}, true, true);
    return true;
}

void UINavigationController::changeStack(std::vector<std::shared_ptr<UIViewController>> stack, bool animated,
                                         bool interactive) {
    platform::detail::requireMainThread("UINavigationController");
    // Holds this controller until the end, even if a callback below releases the last other
    // reference to it.
    auto keepAlive = sharedAs<UINavigationController>();
    const auto oldStack = stack_;
    const auto oldTop = topViewController();
    const auto contains = [](const auto& list, const auto& controller) {
        return std::find(list.begin(), list.end(), controller) != list.end();
    };
    // Going from A, B to A, C adds C and removes B; A is in both stacks and gets no containment
    // calls.
    std::vector<std::shared_ptr<UIViewController>> added, removed;
    for (const auto& controller : stack) {
        if (!contains(oldStack, controller)) added.push_back(controller);
    }
    for (const auto& controller : oldStack) {
        if (!contains(stack, controller)) removed.push_back(controller);
    }
    // New children are added and leaving ones warned while stack_ is still the old one. The
    // closing calls, removeFromParent and didMoveToParent, wait until the views have been swapped.
    for (const auto& controller : added) addChild(controller);
    for (const auto& controller : removed) controller->willMoveToParent(nullptr);
    stack_ = std::move(stack);
    const auto newTop = topViewController();
    // Before the controller has appeared, a change still updates the stack and the parents, but
    // makes no appearance or delegate calls.
    const bool visible = isAppeared() && isViewLoaded();
    const auto delegate = this->delegate();

    if (visible && delegate && newTop) delegate->willShow(*this, newTop, animated);
    // A change below an unchanged top skips the view and appearance work, though the delegate is
    // still told when visible.
    if (oldTop != newTop) {
        if (visible && animated) {
            // Made before the appearance calls, so that controllers can already find it through
            // transitionCoordinator during them.
            coordinator_ = std::make_shared<UIViewControllerTransitionCoordinator>(oldTop, newTop, true, interactive);
        }
        if (visible && newTop) newTop->loadViewIfNeeded();
        if (visible && oldTop) oldTop->beginAppearanceTransition(false, animated);
        if (visible && newTop) newTop->beginAppearanceTransition(true, animated);
        if (isViewLoaded()) {
            if (newTop) {
                const auto& childView = newTop->view();
                childView->setFrame(view()->bounds());
                childView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() |
                                               UIViewAutoresizing::flexibleHeight());
                // Placed below the bar, which a plain addSubview would let the new view cover.
                view()->insertSubviewBelow(childView, navigationBar());
            }
            // The old view is removed only if it is still in this container; one that has been
            // moved to another superview is left there.
            if (oldTop && oldTop->isViewLoaded() && oldTop->view()->superview() == view()) {
                oldTop->view()->removeFromSuperview();
            }
        }
        if (visible && oldTop) oldTop->endAppearanceTransition();
        if (visible && newTop) newTop->endAppearanceTransition();
    }
    for (const auto& controller : removed) controller->removeFromParent();
    for (const auto& controller : added) controller->didMoveToParent(keepAlive);
    updateBar();
    if (visible && delegate && newTop) delegate->didShow(*this, newTop, animated);
    coordinator_.reset();
}
