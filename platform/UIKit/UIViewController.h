#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/UIResponder.h"
#include "UIKit/UITraitCollection.h"
#include "UIKit/UIView.h"

namespace platform {
class InterfaceBuilder;
}
class UINavigationController;
class UIStoryboard;
class UIStoryboardSegue;
class UITabBarController;
class UITabBarItem;

enum class UIModalPresentationStyle {
    automatic = -2, none = -1, fullScreen = 0, pageSheet = 1, formSheet = 2, currentContext = 3, custom = 4,
    overFullScreen = 5, overCurrentContext = 6, popover = 7
};

enum class UITransitionContextViewControllerKey { from, to };

// Describes a controller transition while it runs: which controller leaves, which arrives, and how.
class UIViewControllerTransitionCoordinator final : public NSObject {
    NS_RUNTIME_NAME("UIViewControllerTransitionCoordinator")
    UIViewControllerTransitionCoordinator(std::shared_ptr<UIViewController> from, std::shared_ptr<UIViewController> to,
                                          bool animated, bool interactive)
        : from_(std::move(from)), to_(std::move(to)), animated_(animated), interactive_(interactive) {}

    std::shared_ptr<UIViewController> viewControllerForKey(UITransitionContextViewControllerKey key) const {
        return key == UITransitionContextViewControllerKey::from ? from_ : to_;
    }
    bool isAnimated() const { return animated_; }
    bool isInteractive() const { return interactive_; }

private:
    std::shared_ptr<UIViewController> from_;
    std::shared_ptr<UIViewController> to_;
    bool animated_;
    bool interactive_;
};

// A screen's controller: it loads its view on first use and receives the appearance callbacks in the platform's
// order as containers and presentations show and hide it. Controller transitions complete within the call that
// starts them (the headless model shows no frames in between); during one, transitionCoordinator describes it.
class UIViewController : public UIResponder {
    NS_RUNTIME_NAME("UIViewController")

    UIViewController() = default;

    // The view, loaded (loadView, then viewDidLoad) on first use.
    const std::shared_ptr<UIView>& view();
    bool isViewLoaded() const { return view_ != nullptr; }
    void loadViewIfNeeded() { view(); }
    void setView(std::shared_ptr<UIView> view);
    // Builds the view: from the controller's interface file when a storyboard made it, else a plain view of the
    // screen's size.
    virtual void loadView();

    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool) {}
    virtual void viewDidAppear(bool) {}
    virtual void viewWillDisappear(bool) {}
    virtual void viewDidDisappear(bool) {}
    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}

    const std::optional<std::string>& title() const { return title_; }
    virtual void setTitle(std::optional<std::string> title) { title_ = std::move(title); }

    // Storyboards.
    std::shared_ptr<UIStoryboard> storyboard() const { return storyboard_; }
    virtual void prepare(const UIStoryboardSegue& segue, const std::shared_ptr<NSObject>& sender);
    using InterfaceFileLoader = std::function<std::shared_ptr<UIView>(UIViewController&, platform::InterfaceBuilder&)>;
    // Set by the storyboard that makes the controller: builds its view when the view is first needed.
    void setInterfaceFile(std::shared_ptr<UIStoryboard> storyboard, InterfaceFileLoader loader);

    // Containment.
    std::shared_ptr<UIViewController> parent() const { return parent_.lock(); }
    const std::vector<std::shared_ptr<UIViewController>>& children() const { return children_; }
    void addChild(const std::shared_ptr<UIViewController>& child);
    void removeFromParent();
    virtual void willMoveToParent(const std::shared_ptr<UIViewController>&) {}
    virtual void didMoveToParent(const std::shared_ptr<UIViewController>&) {}
    std::shared_ptr<UINavigationController> navigationController() const;
    std::shared_ptr<UITabBarController> tabBarController() const;

    // Presentation.
    UIModalPresentationStyle modalPresentationStyle() const { return modalPresentationStyle_; }
    void setModalPresentationStyle(UIModalPresentationStyle style) { modalPresentationStyle_ = style; }
    // Presents over the outermost controller of this one's tree. Full-screen presentation takes the presenter's
    // view away (and sends it the disappearance callbacks); the other styles leave it in place. Presenting while
    // that controller already presents something does nothing but warn, as on the platform.
    void present(const std::shared_ptr<UIViewController>& controller, bool animated,
                 std::function<void()> completion = nullptr);
    // Dismisses what this controller (or its tree) presents, or, when it presents nothing, the presentation it is
    // part of; everything presented on top goes too.
    void dismiss(bool animated, std::function<void()> completion = nullptr);
    std::shared_ptr<UIViewController> presentedViewController() const;
    std::shared_ptr<UIViewController> presentingViewController() const;
    // True while this presented controller is being dismissed: in its disappearance callbacks of that dismissal.
    bool isBeingDismissed() const { return beingDismissed_; }

    // Light or dark: the own override, else the parent's style, else the presenting controller's, else the style
    // of the place the view is shown in.
    UIUserInterfaceStyle overrideUserInterfaceStyle() const { return overrideStyle_; }
    void setOverrideUserInterfaceStyle(UIUserInterfaceStyle style) { overrideStyle_ = style; }
    UITraitCollection traitCollection() const;

    bool hidesBottomBarWhenPushed() const { return hidesBottomBarWhenPushed_; }
    void setHidesBottomBarWhenPushed(bool hides) { hidesBottomBarWhenPushed_ = hides; }
    // The item a tab bar shows for this controller; made on first use, and again after it is set to none.
    std::shared_ptr<UITabBarItem> tabBarItem();
    void setTabBarItem(std::shared_ptr<UITabBarItem> item) { tabBarItem_ = std::move(item); }

    virtual std::shared_ptr<UIViewControllerTransitionCoordinator> transitionCoordinator() const;

    // Appearance, as containers drive it: each call reaches the controller once per change and is passed on to the
    // children whose views are inside this controller's view.
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();
    bool isAppeared() const { return appearance_ == Appearance::appeared || appearance_ == Appearance::appearing; }

    std::shared_ptr<UIResponder> nextResponder() const override;

private:
    enum class Appearance { disappeared, appearing, appeared, disappearing };

    std::shared_ptr<UIViewController> presentationRoot() const;
    std::vector<std::shared_ptr<UIViewController>> visibleChildren() const;

    std::shared_ptr<UIView> view_;
    std::optional<std::string> title_;
    std::shared_ptr<UIStoryboard> storyboard_;
    InterfaceFileLoader interfaceFileLoader_;
    std::weak_ptr<UIViewController> parent_;
    std::vector<std::shared_ptr<UIViewController>> children_;
    UIModalPresentationStyle modalPresentationStyle_ = UIModalPresentationStyle::automatic;
    std::shared_ptr<UIViewController> presented_;
    std::weak_ptr<UIViewController> presenting_;
    bool presenterViewRemoved_ = false;
    bool beingDismissed_ = false;
    UIUserInterfaceStyle overrideStyle_ = UIUserInterfaceStyle::unspecified;
    bool hidesBottomBarWhenPushed_ = false;
    std::shared_ptr<UITabBarItem> tabBarItem_;
    Appearance appearance_ = Appearance::disappeared;
    bool appearanceAnimated_ = false;
};
