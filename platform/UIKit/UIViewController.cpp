/*
 * Loads a controller's view on demand, keeps the tree of parents and children, and drives
 * appearance callbacks through containment and modal presentation. Appearance is a four-state
 * machine: a begin call moves to appearing or disappearing, the matching end call settles it, and
 * both pass down to children whose loaded views lie inside this view. Presentation links are kept
 * on the outermost controller of a tree, so present and dismiss climb there first. Parents and
 * presenters own what they hold, while the links back are weak. Methods that call overridable
 * hooks often hold a strong reference to the controller, since a hook may drop the last other one.
 */
#include "UIKit/UIViewController.h"

#include <algorithm>

#include "Core/FatalError.h"
#include "Core/Log.h"
#include "UIKit/InterfaceBuilder.h"
#include "UIKit/MainThread.h"
#include "UIKit/UINavigationController.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UITabBarController.h"
#include "UIKit/UIWindow.h"

using platform::detail::requireMainThread;

// MARK: view

const std::shared_ptr<UIView>& UIViewController::view() {
    if (!view_) {
        requireMainThread("UIViewController::view");
        auto keepAlive = sharedAs<UIViewController>();
        loadView();
        // An overridden loadView may leave the view unset, so a plain one fills in. Such an
        // override must not call view() before setView, or it would enter loadView again.
        if (!view_) setView(UIView::make(UIScreen::main().bounds()));
        viewDidLoad();
    }
    return view_;
}

void UIViewController::setView(std::shared_ptr<UIView> view) {
    // The old view's link is cleared first, so setting the same view again still ends with the
    // link in place.
    if (view_) view_->owningController_.reset();
    view_ = std::move(view);
    if (view_) view_->owningController_ = weakAs<UIViewController>();
}

void UIViewController::loadView() {
    if (!interfaceFileLoader_) {
        setView(UIView::make(UIScreen::main().bounds()));
        return;
    }
    platform::InterfaceBuilder builder;
    auto view = interfaceFileLoader_(*this, builder);
    if (!view) view = UIView::make();
    // Covers the blank view made above as well as a loaded one without a size.
    if (view->frame().isEmpty()) view->setFrame(UIScreen::main().bounds());
    builder.awakeAll();
    setView(view);
    // Runs after setView, so a call to view() during the embeds returns the loaded view instead of
    // starting another load.
    builder.performEmbeds(*this);
}

void UIViewController::setInterfaceFile(std::shared_ptr<UIStoryboard> storyboard, InterfaceFileLoader loader) {
    storyboard_ = std::move(storyboard);
    interfaceFileLoader_ = std::move(loader);
}

void UIViewController::prepare(const UIStoryboardSegue&, const std::shared_ptr<NSObject>&) {}

std::shared_ptr<UIResponder> UIViewController::nextResponder() const {
    // Reads view_ directly, so walking the responder chain never loads a view.
    if (view_) return view_->superview();
    return nullptr;
}

// MARK: containment

void UIViewController::addChild(const std::shared_ptr<UIViewController>& child) {
    requireMainThread("UIViewController::addChild");
    if (!child || child.get() == this || child->parent().get() == this) return;
    // Leaves the former parent first, so the child isn't listed under two parents. Only
    // willMoveToParent is sent here; didMoveToParent is left to the caller, whereas
    // removeFromParent sends it itself.
    child->removeFromParent();
    child->willMoveToParent(sharedAs<UIViewController>());
    children_.push_back(child);
    child->parent_ = weakAs<UIViewController>();
}

void UIViewController::removeFromParent() {
    const auto parent = this->parent();
    if (!parent) return;
    // The parent's list may hold the last strong reference, and didMoveToParent still has to run
    // after the erase.
    auto keepAlive = sharedAs<UIViewController>();
    auto& siblings = parent->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), keepAlive), siblings.end());
    parent_.reset();
    didMoveToParent(nullptr);
}

std::shared_ptr<UINavigationController> UIViewController::navigationController() const {
    // Starts at the parent, so a navigation controller asking gets an enclosing one, not itself.
    for (auto current = parent(); current; current = current->parent()) {
        if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(current)) return navigation;
    }
    return nullptr;
}

std::shared_ptr<UITabBarController> UIViewController::tabBarController() const {
    for (auto current = parent(); current; current = current->parent()) {
        if (auto tabs = std::dynamic_pointer_cast<UITabBarController>(current)) return tabs;
    }
    return nullptr;
}

std::shared_ptr<UITabBarItem> UIViewController::tabBarItem() {
    // The title is taken at this moment; the base setTitle doesn't update an item already made.
    if (!tabBarItem_) tabBarItem_ = std::make_shared<UITabBarItem>(title_, nullptr, nullptr);
    return tabBarItem_;
}

std::shared_ptr<UIViewControllerTransitionCoordinator> UIViewController::transitionCoordinator() const {
    const auto parent = this->parent();
    return parent ? parent->transitionCoordinator() : nullptr;
}

// MARK: appearance

std::vector<std::shared_ptr<UIViewController>> UIViewController::visibleChildren() const {
    // Returns its own list, so appearance hooks can add or remove children while the caller loops
    // over it. Children without a loaded view are skipped, not loaded.
    std::vector<std::shared_ptr<UIViewController>> visible;
    if (!view_) return visible;
    for (const auto& child : children_) {
        if (child->view_ && child->view_->isDescendantOf(*view_)) visible.push_back(child);
    }
    return visible;
}

void UIViewController::beginAppearanceTransition(bool isAppearing, bool animated) {
    auto keepAlive = sharedAs<UIViewController>();
    if (isAppearing) {
        if (appearance_ == Appearance::appearing || appearance_ == Appearance::appeared) return;
        // Loading before the state changes puts viewDidLoad ahead of viewWillAppear, with
        // isAppeared still false in it.
        loadViewIfNeeded();
        appearance_ = Appearance::appearing;
        appearanceAnimated_ = animated;
        viewWillAppear(animated);
    } else {
        // Repeating a direction does nothing, but a reversal is accepted: a controller still
        // appearing can go straight to disappearing.
        if (appearance_ == Appearance::disappearing || appearance_ == Appearance::disappeared) return;
        appearance_ = Appearance::disappearing;
        appearanceAnimated_ = animated;
        viewWillDisappear(animated);
    }
    // Children are gathered after the controller's own hook, so one added with its view in
    // viewWillAppear is included.
    for (const auto& child : visibleChildren()) child->beginAppearanceTransition(isAppearing, animated);
}

void UIViewController::endAppearanceTransition() {
    auto keepAlive = sharedAs<UIViewController>();
    if (appearance_ == Appearance::appearing) {
        appearance_ = Appearance::appeared;
        viewDidAppear(appearanceAnimated_);
    } else if (appearance_ == Appearance::disappearing) {
        appearance_ = Appearance::disappeared;
        viewDidDisappear(appearanceAnimated_);
    } else {
        // An end without a begin stops here and doesn't reach the children.
        return;
    }
    for (const auto& child : visibleChildren()) child->endAppearanceTransition();
}

// MARK: presentation

std::shared_ptr<UIViewController> UIViewController::presentationRoot() const {
    // With a controller inside a navigation controller, this yields the navigation controller, and
    // the links are read and written there.
    auto root = std::const_pointer_cast<UIViewController>(
        std::static_pointer_cast<const UIViewController>(shared_from_this()));
    while (const auto parent = root->parent()) root = parent;
    return root;
}

std::shared_ptr<UIViewController> UIViewController::presentedViewController() const {
    return presentationRoot()->presented_;
}

std::shared_ptr<UIViewController> UIViewController::presentingViewController() const {
    return presentationRoot()->presenting_.lock();
}

namespace {
bool takesPresenterAway(UIModalPresentationStyle style) {
    return style == UIModalPresentationStyle::fullScreen || style == UIModalPresentationStyle::currentContext;
}

CGRect presentedFrame(UIModalPresentationStyle style, const CGRect& windowBounds, const UIEdgeInsets& safeArea) {
    switch (style) {
        case UIModalPresentationStyle::automatic:
        case UIModalPresentationStyle::pageSheet:
        case UIModalPresentationStyle::formSheet:
        case UIModalPresentationStyle::popover: {
            // A sheet leaves a strip of the screen below it visible at the top.
            const CGFloat top = safeArea.top + 10;
            return {0, top, windowBounds.width(), windowBounds.height() - top};
        }
        default:
            return windowBounds;
    }
}
}  // namespace

void UIViewController::present(const std::shared_ptr<UIViewController>& controller, bool animated,
                               std::function<void()> completion) {
    requireMainThread("UIViewController::present");
    if (!controller) return;
    const auto presenter = presentationRoot();
    // An unloaded view can't be in a window, so it isn't loaded just to find out.
    const auto window = presenter->isViewLoaded() ? presenter->view_->window() : nullptr;
    if (presenter->presented_) {
        platform::Console::warning("Attempt to present " + NSStringFromClass(*controller) + " on " +
                                   NSStringFromClass(*presenter) + " which is already presenting " +
                                   NSStringFromClass(*presenter->presented_));
        return;
    }
    if (!window) {
        platform::Console::warning("Attempt to present " + NSStringFromClass(*controller) + " on " +
                                   NSStringFromClass(*presenter) + " whose view is not in the window hierarchy");
        return;
    }
    if (controller->parent() || controller->presentingViewController() || controller.get() == presenter.get()) {
        fatalError("Application tried to present modally a view controller " + NSStringFromClass(*controller) +
                   " that is already shown");
    }
    auto keepAlive = presenter;
    // Both links are set before the view loads, so viewDidLoad and the appearance hooks can
    // already see the presenter.
    presenter->presented_ = controller;
    controller->presenting_ = presenter;
    const auto style = controller->modalPresentationStyle_;
    // Remembered because dismiss must undo what was done here, even if the style is changed while
    // the controller is shown.
    controller->presenterViewRemoved_ = takesPresenterAway(style);

    controller->loadViewIfNeeded();
    if (controller->presenterViewRemoved_) presenter->beginAppearanceTransition(false, animated);
    controller->beginAppearanceTransition(true, animated);
    const auto& view = controller->view();
    view->setFrame(presentedFrame(style, window->bounds(), window->screenSafeAreaInsets()));
    view->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleHeight());
    window->addSubview(view);
    if (controller->presenterViewRemoved_) presenter->view_->removeFromSuperview();
    // The views have changed places by now, so both "did" hooks see the new hierarchy; the
    // arriving controller hears first.
    controller->endAppearanceTransition();
    if (controller->presenterViewRemoved_) presenter->endAppearanceTransition();
    if (completion) completion();
}

void UIViewController::dismiss(bool animated, std::function<void()> completion) {
    requireMainThread("UIViewController::dismiss");
    auto root = presentationRoot();
    // If A presents B and B presents C, dismiss on A removes B and C, on B it removes C, and on C,
    // which presents nothing, it goes through B and removes C.
    std::shared_ptr<UIViewController> presenter = root->presented_ ? root : root->presenting_.lock();
    if (!presenter || !presenter->presented_) {
        if (completion) completion();
        return;
    }
    auto keepAlive = presenter;
    std::vector<std::shared_ptr<UIViewController>> chain;  // bottom (first presented) to top
    for (auto current = presenter->presented_; current; current = current->presented_) chain.push_back(current);
    const auto& first = chain.front();
    const bool presenterReturns = first->presenterViewRemoved_;
    // Taken before the views are removed, as a removed view no longer leads to its window.
    const auto window = first->view_ ? first->view_->window() : nullptr;

    for (const auto& controller : chain) controller->beingDismissed_ = true;
    // The topmost controller is told first, the reverse of the order of presentation.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->beginAppearanceTransition(false, animated);
    if (presenterReturns) presenter->beginAppearanceTransition(true, animated);
    if (presenterReturns && window) {
        const auto& siblings = window->subviews();
        // The presenter's view goes in at the index of the first presented view and so lands
        // beneath it. With that view at index 0, the presenter takes 0 and the other moves to 1
        // until it is removed below.
        const auto position = std::find(siblings.begin(), siblings.end(), first->view_);
        window->insertSubview(presenter->view(), static_cast<std::size_t>(position - siblings.begin()));
    }
    for (const auto& controller : chain) {
        if (controller->view_) controller->view_->removeFromSuperview();
    }
    if (presenterReturns) presenter->endAppearanceTransition();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->endAppearanceTransition();
    // Links and flags last until the disappearance hooks have run, so those can still ask who
    // presented them. The chain keeps the controllers alive while the links are cut.
    for (const auto& controller : chain) {
        controller->presented_.reset();
        controller->presenting_.reset();
        controller->beingDismissed_ = false;
    }
    // Cleared before the completion, which can therefore present something new from this
    // presenter.
    presenter->presented_.reset();
    if (completion) completion();
}

// MARK: traits

UITraitCollection UIViewController::traitCollection() const {
    if (overrideStyle_ != UIUserInterfaceStyle::unspecified) return {overrideStyle_};
    if (const auto parent = this->parent()) return parent->traitCollection();
    if (const auto presenting = presenting_.lock()) return presenting->traitCollection();
    // Asking for traits doesn't load the view; without a view or superview the default collection
    // is returned.
    if (view_) {
        if (const auto superview = view_->superview()) return superview->traitCollection();
    }
    return {};
}
