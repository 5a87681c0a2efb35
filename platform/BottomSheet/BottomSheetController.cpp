/*
 * Puts a controller's view in a sheet that slides up over a dimmed screen, follows the finger and
 * settles at one of two heights or leaves. Presenting loads the views and then starts the entry;
 * after that, drags and layout passes place the sheet through one method that sets its frame. The
 * resting state and the dragging flag decide who may move it: layout keeps off while a drag or a
 * frame animation is under way. Heights, permissions and timing are asked of the sheet's answers
 * object.
 */
#include "BottomSheet/BottomSheetController.h"

#include <algorithm>
#include <cmath>

#include "UIKit/UIScreen.h"

namespace {
constexpr CGSize dragIndicatorSize{36, 5};
constexpr CGFloat dragIndicatorTop = 8;

// The cast pointer shares ownership with the sheet itself, so its overrides answer. A controller
// that does not adopt the class gets a separate object with the defaults; the result is never
// null.
std::shared_ptr<BottomSheetPresentable> presentableOf(const std::shared_ptr<UIViewController>& sheet) {
    if (auto presentable = std::dynamic_pointer_cast<BottomSheetPresentable>(sheet)) return presentable;
    return std::make_shared<BottomSheetPresentable>();
}

UIEdgeInsets screenSafeArea() { return UIScreen::main().profile().safeAreaInsets; }
}  // namespace

// A null sheet presents nothing, and the completion is then not called. The entry starts from the
// callback of present, as comeIn needs the views that loadView creates.
void presentBottomSheet(UIViewController& presenter, const std::shared_ptr<UIViewController>& sheet,
                        std::function<void()> completion) {
    if (!sheet) return;
    auto container = std::make_shared<BottomSheetController>(sheet);
    presenter.present(container, true, [container, completion = std::move(completion)]() mutable {
        container->comeIn(std::move(completion));
    });
}

// The argument has been moved from by the time the answers are looked up, so the lookup reads the
// member sheet_. That works because sheet_ is declared before presentable_ and so is initialised
// first.
BottomSheetController::BottomSheetController(std::shared_ptr<UIViewController> sheet)
    : sheet_(std::move(sheet)), presentable_(presentableOf(sheet_)) {
    // The screen under the sheet stays in place, dimmed.
    setModalPresentationStyle(UIModalPresentationStyle::custom);
}

void BottomSheetController::loadView() {
    auto root = UIView::make(UIScreen::main().bounds());
    root->setBackgroundColor(UIColor::clear());
    root->setUserInteractionEnabled(presentable_->isSheetInteractionEnabled());
    // The gesture handlers hang on views that this controller owns. A strong reference in them
    // would form a cycle and keep the controller alive after dismissal.
    const auto self = weakAs<BottomSheetController>();

    dimmingView_ = std::make_shared<BottomSheetDimmingView>(root->bounds());
    dimmingView_->setAccessibilityIdentifier("bottomSheetDimmingView");
    dimmingView_->setBackgroundColor(presentable_->dimmingColor());
    dimmingView_->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleHeight());
    dimmingView_->addTapGesture([self] {
        // Permission is asked at the time of the tap, so the answer may change while the sheet is
        // up.
        if (const auto controller = self.lock(); controller && controller->presentable_->allowsTapToDismiss()) {
            controller->dismiss(true);
        }
    });
    root->addSubview(dimmingView_);

    sheetView_ = std::make_shared<BottomSheetView>(root->bounds());
    sheetView_->setAccessibilityIdentifier("bottomSheetView");
    // Only the width follows the root view; the height depends on the sheet's top and is set by
    // moveTo.
    sheetView_->setAutoresizingMask(UIViewAutoresizing::flexibleWidth());
    if (presentable_->roundsTopCorners()) {
        sheetView_->layer()->setCornerRadius(presentable_->cornerRadius());
        sheetView_->layer()->setMaskedCorners(CACornerMask::minXMinY() | CACornerMask::maxXMinY());
        // The content fills the sheet to its edges, so without clipping it would paint over the
        // rounded corners.
        sheetView_->setClipsToBounds(true);
    }
    sheetView_->addGestureRecognizer(std::make_shared<UIPanGestureRecognizer>([self](UIGestureRecognizer& pan) {
        if (const auto controller = self.lock()) controller->drag(static_cast<UIPanGestureRecognizer&>(pan));
    }));
    root->addSubview(sheetView_);
    setView(std::move(root));
}

void BottomSheetController::viewDidLoad() {
    const auto self = sharedAs<BottomSheetController>();
    // Containment order: the child is added, then its view, and didMoveToParent closes the
    // sequence at the end.
    addChild(sheet_);
    const auto& content = sheet_->view();
    content->setFrame(sheetView_->bounds());
    content->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleHeight());
    sheetView_->addSubview(content);
    if (presentable_->showsDragIndicator()) {
        // Centred in the width: on a 390-point sheet the left edge is (390 - 36) / 2 = 177. The
        // flexible side margins keep it centred when the width changes.
        dragIndicator_ = UIView::make({(sheetView_->bounds().width() - dragIndicatorSize.width) / 2, dragIndicatorTop,
                                       dragIndicatorSize.width, dragIndicatorSize.height});
        dragIndicator_->setBackgroundColor(presentable_->dragIndicatorColor());
        dragIndicator_->layer()->setCornerRadius(dragIndicatorSize.height / 2);
        dragIndicator_->setAutoresizingMask(UIViewAutoresizing::flexibleLeftMargin() |
                                            UIViewAutoresizing::flexibleRightMargin());
        // Added after the content so that it is drawn on top of it.
        sheetView_->addSubview(dragIndicator_);
    }
    sheet_->didMoveToParent(self);
}

// Tops are measured downwards, so a smaller value is a taller sheet. With 844 points of screen, a
// bottom safe area of 34 and a content height of 350 the top is 844 - 350 - 34 = 460. Content too
// tall for the screen is held at the top offset, and the long form takes the smaller top, so it
// never stands lower than the short form.
CGFloat BottomSheetController::restingTop(BottomSheetState state) {
    const CGFloat screenHeight = view()->bounds().height();
    const UIEdgeInsets safeArea = screenSafeArea();
    const CGFloat highest = presentable_->topOffset(safeArea);
    const auto topFor = [&](BottomSheetHeight height) {
        if (height.isMaximum) return highest;
        return std::max(highest, screenHeight - height.contentHeight - safeArea.bottom);
    };
    const CGFloat shortTop = topFor(presentable_->shortFormHeight());
    return state == BottomSheetState::shortForm ? shortTop : std::min(shortTop, topFor(presentable_->longFormHeight()));
}

void BottomSheetController::comeIn(std::function<void()> completion) {
    const CGRect bounds = view()->bounds();
    const CGFloat top = restingTop(state_);
    // Starts just below the screen's bottom edge but at its final height, so the animation moves
    // the sheet without resizing it.
    sheetView_->setFrame({0, bounds.height(), bounds.width(), bounds.height() - top});
    dimmingView_->setAlpha(0);
    UIView::animate(presentable_->transitionDuration(), [this] { dimmingView_->setAlpha(1); });
    moveTo(top, true, std::move(completion));
}

// The sheet always reaches down to the bottom of the screen: moving its top changes its height.
// The completion runs on the animated path alone; comeIn, the one caller that passes one,
// animates.
void BottomSheetController::moveTo(CGFloat top, bool animated, std::function<void()> completion) {
    const CGRect bounds = view()->bounds();
    const CGRect target{0, top, bounds.width(), bounds.height() - top};
    if (!animated) {
        // Layout passes come through here again and again, so an unchanged frame is not written.
        if (sheetView_->frame() != target) sheetView_->setFrame(target);
        return;
    }
    UIView::animate(
        presentable_->transitionDuration(), 0, presentable_->springDamping(), 0,
        presentable_->transitionAnimationOptions(), [this, target] { sheetView_->setFrame(target); },
        [completion = std::move(completion)](bool) {
            // The finished flag is ignored, so the completion also runs if the animation is cut
            // short.
            if (completion) completion();
        });
}

void BottomSheetController::viewDidLayoutSubviews() {
    // Re-places the sheet after a size change. During a drag it would pull the sheet from under
    // the finger, and during an animation it would jump to the end.
    if (!dragging_ && !sheetView_->animationForProperty("frame")) moveTo(restingTop(state_), false);
}

void BottomSheetController::drag(UIPanGestureRecognizer& pan) {
    const bool ends = pan.state() == UIGestureRecognizerState::ended ||
                      pan.state() == UIGestureRecognizerState::cancelled ||
                      pan.state() == UIGestureRecognizerState::failed;
    if (pan.state() == UIGestureRecognizerState::began) {
        dragging_ = true;
        dragStartTop_ = sheetView_->frame().minY();
    }
    // Cleared before the sheet is asked whether it responds, so a refusal at the last step cannot
    // leave layout locked out.
    if (ends) dragging_ = false;
    if (!presentable_->shouldRespond(pan)) {
        // The sheet stays put, and follows the finger again from here once it responds.
        pan.setTranslation({0, 0}, view());
        // With the translation zeroed and the start top taken anew, the next accepted step
        // continues from the sheet's present place instead of jumping by the refused distance.
        dragStartTop_ = sheetView_->frame().minY();
        return;
    }
    presentable_->willRespond(pan);
    if (ends) {
        settle(sheetView_->frame().minY());
        return;
    }
    const CGFloat highest = presentable_->anchorsToLongForm() ? restingTop(BottomSheetState::longForm)
                                                              : presentable_->topOffset(screenSafeArea());
    // The translation is added to the top at the drag's start, not to the current one, so steps do
    // not pile up. From 460, a translation of 30 gives 490, while -300 gives 160 and is held at
    // the highest allowed top.
    moveTo(std::max(dragStartTop_ + pan.translation(view()).y, highest), false);
}

// For a short top of 460 on an 844-point screen, the dismissal limit is 460 + 384 / 2 = 652:
// letting go at 710 dismisses, at 560 springs back.
void BottomSheetController::settle(CGFloat top) {
    const CGFloat shortTop = restingTop(BottomSheetState::shortForm);
    const CGFloat longTop = restingTop(BottomSheetState::longForm);
    // Let go in the lower half of the short form: the user pulled the sheet away.
    if (presentable_->allowsDragToDismiss() && top > shortTop + (view()->bounds().height() - shortTop) / 2) {
        dismiss(true);
        return;
    }
    // The comparison is strict, so a tie goes to the short form. Two equal heights therefore never
    // count as a change to the long form.
    const auto nearest =
        std::abs(top - longTop) < std::abs(top - shortTop) ? BottomSheetState::longForm : BottomSheetState::shortForm;
    if (nearest != state_ && presentable_->shouldTransition(nearest)) {
        presentable_->willTransition(nearest);
        state_ = nearest;
        if (presentable_->isHapticFeedbackEnabled()) ++hapticFeedbackCount_;
    }
    // Runs after a refused transition too, with state_ unchanged, and so brings the sheet back to
    // where it rested.
    moveTo(restingTop(state_), true);
}

void BottomSheetController::viewWillDisappear(bool) {
    // A view can also disappear for reasons other than its own dismissal; those are not reported
    // to the sheet.
    if (isBeingDismissed()) presentable_->sheetWillDismiss();
}

void BottomSheetController::viewDidDisappear(bool) {
    if (isBeingDismissed()) presentable_->sheetDidDismiss();
}
