#pragma once

#include <functional>
#include <memory>

#include "BottomSheet/BottomSheetPresentable.h"
#include "UIKit/UIViewController.h"

// Presents `sheet` over `presenter`'s screen as a bottom sheet, laid out by the sheet's BottomSheetPresentable
// answers (the defaults when it adopts none): the sheet slides up with a spring over the dimmed screen, and
// `completion` runs once it has come in (on the clock). The sheet leaves by its own dismiss, a tap on the dimmed
// screen, or a drag down past half its height.
void presentBottomSheet(UIViewController& presenter, const std::shared_ptr<UIViewController>& sheet,
                        std::function<void()> completion = nullptr);

// Shown over the screen behind a sheet; takes the taps outside the sheet. Identifier "bottomSheetDimmingView".
class BottomSheetDimmingView final : public UIView {
    NS_RUNTIME_NAME("BottomSheetDimmingView")
    using UIView::UIView;
};

// The rounded panel that holds the sheet's view and takes the drags. Identifier "bottomSheetView".
class BottomSheetView final : public UIView {
    NS_RUNTIME_NAME("BottomSheetView")
    using UIView::UIView;
};

// The presented controller of a bottom sheet: a full-screen view with the dimming view and the sheet view, which
// holds the sheet controller (a child) and the drag indicator. Dismissing the sheet controller dismisses this.
class BottomSheetController final : public UIViewController {
    NS_RUNTIME_NAME("BottomSheetController")

    explicit BottomSheetController(std::shared_ptr<UIViewController> sheet);

    const std::shared_ptr<UIViewController>& sheet() const { return sheet_; }
    BottomSheetPresentable& presentable() const { return *presentable_; }
    BottomSheetState state() const { return state_; }
    const std::shared_ptr<BottomSheetDimmingView>& dimmingView() const { return dimmingView_; }
    const std::shared_ptr<BottomSheetView>& sheetView() const { return sheetView_; }
    // None when the sheet shows no drag indicator.
    const std::shared_ptr<UIView>& dragIndicatorView() const { return dragIndicator_; }
    // The top of the sheet view at each resting height, in the presentation's coordinates.
    CGFloat restingTop(BottomSheetState state);
    // How many feedback ticks drags have given (see BottomSheetPresentable::isHapticFeedbackEnabled).
    int hapticFeedbackCount() const { return hapticFeedbackCount_; }

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    friend void presentBottomSheet(UIViewController&, const std::shared_ptr<UIViewController>&, std::function<void()>);

    void comeIn(std::function<void()> completion);
    void drag(UIPanGestureRecognizer& pan);
    void settle(CGFloat top);
    void moveTo(CGFloat top, bool animated, std::function<void()> completion = nullptr);

    std::shared_ptr<UIViewController> sheet_;
    std::shared_ptr<BottomSheetPresentable> presentable_;
    BottomSheetState state_ = BottomSheetState::shortForm;
    std::shared_ptr<BottomSheetDimmingView> dimmingView_;
    std::shared_ptr<BottomSheetView> sheetView_;
    std::shared_ptr<UIView> dragIndicator_;
    bool dragging_ = false;
    CGFloat dragStartTop_ = 0;
    int hapticFeedbackCount_ = 0;
};
