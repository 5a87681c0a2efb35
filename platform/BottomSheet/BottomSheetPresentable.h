#pragma once

#include "UIKit/UIColor.h"
#include "UIKit/UIGeometry.h"
#include "UIKit/UIGestureRecognizer.h"
#include "UIKit/UIViewAnimation.h"

// The two heights a bottom sheet rests at; the long form is never shorter than the short form.
enum class BottomSheetState { shortForm, longForm };

// How tall a sheet stands: its content's height (the screen's bottom safe area is added below the content), or as
// tall as the screen allows (up to the top offset).
struct BottomSheetHeight {
    bool isMaximum = true;
    CGFloat contentHeight = 0;

    static constexpr BottomSheetHeight content(CGFloat points) { return {false, points}; }
    static constexpr BottomSheetHeight maximum() { return {true, 0}; }
    friend constexpr bool operator==(const BottomSheetHeight&, const BottomSheetHeight&) = default;
};

// What a controller presented as a bottom sheet (presentBottomSheet) answers about its sheet. Every answer has a
// default; a controller adopts this class and overrides what it needs. The presenter asks when it presents and as
// the user drags.
class BottomSheetPresentable {
public:
    virtual ~BottomSheetPresentable() = default;

    virtual BottomSheetHeight shortFormHeight() const { return longFormHeight(); }
    virtual BottomSheetHeight longFormHeight() const { return BottomSheetHeight::maximum(); }
    // The highest the sheet's top may stand, from the top of the screen.
    virtual CGFloat topOffset(const UIEdgeInsets& safeArea) const { return safeArea.top + 20; }
    // Only the top corners are rounded.
    virtual CGFloat cornerRadius() const { return 10; }
    virtual bool roundsTopCorners() const { return true; }
    // The spring the sheet moves with when it comes in and when it settles after a drag.
    virtual CGFloat springDamping() const { return 0.8; }
    virtual double transitionDuration() const { return 0.5; }
    virtual UIViewAnimationOptions transitionAnimationOptions() const {
        return UIViewAnimationOptions::curveEaseInOut() | UIViewAnimationOptions::allowUserInteraction() |
               UIViewAnimationOptions::beginFromCurrentState();
    }
    // The colour laid over the screen behind the sheet.
    virtual UIColor dimmingColor() const { return UIColor::black().withAlphaComponent(0.6); }
    // The grabber: a short bar at the top of the sheet.
    virtual bool showsDragIndicator() const { return roundsTopCorners(); }
    virtual UIColor dragIndicatorColor() const { return UIColor::lightGray(); }

    // True: dragging up stops at the long form. False: the sheet can be dragged up to the top offset (it settles
    // back to a resting height when let go).
    virtual bool anchorsToLongForm() const { return true; }
    virtual bool allowsDragToDismiss() const { return true; }
    virtual bool allowsTapToDismiss() const { return true; }
    // False: the whole presentation lets touches through to the screen under it.
    virtual bool isSheetInteractionEnabled() const { return true; }
    // A tick of feedback each time a drag moves the sheet to its other resting height.
    virtual bool isHapticFeedbackEnabled() const { return true; }

    // Asked at every step of a drag on the sheet; a sheet that answers false is not moved by that step.
    virtual bool shouldRespond(const UIPanGestureRecognizer&) { return true; }
    virtual void willRespond(const UIPanGestureRecognizer&) {}
    // Asked before a drag moves the sheet to its other resting height; false keeps it where it was.
    virtual bool shouldTransition(BottomSheetState) { return true; }
    virtual void willTransition(BottomSheetState) {}
    // Around every dismissal: a tap outside, a drag down, or the content's own dismiss.
    virtual void sheetWillDismiss() {}
    virtual void sheetDidDismiss() {}
};
