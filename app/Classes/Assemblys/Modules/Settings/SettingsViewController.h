/*
 * Declares the sheet's controller, which is both the view of its module and the source of its own
 * presentation settings. The outlets and the output must be set before viewDidLoad, which uses
 * them without a null check. The short and long forms share one height, so the sheet has a single
 * resting position.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/Settings/SettingsProtocols.h"
#include "BottomSheet/BottomSheetPresentable.h"
#include "UIKit/UIButton.h"
#include "UIKit/UILabel.h"

// The settings sheet: the terms-of-use and privacy-policy rows, a help text and a close button, on a bottom sheet of
// fixed height that a drag down or a tap outside also dismisses.
class SettingsViewController final : public UIViewController,
                                     public SettingsViewInput,
                                     public BottomSheetPresentable {
public:
    NS_RUNTIME_NAME("Orvelle.SettingsViewController")

    std::shared_ptr<SettingsViewOutput> output;
    std::shared_ptr<UIButton> closeButton;
    std::shared_ptr<UIView> termsView;
    std::shared_ptr<UILabel> termsTitleLabel;
    std::shared_ptr<UIView> privacyView;
    std::shared_ptr<UILabel> privacyTitleLabel;
    std::shared_ptr<UILabel> subLabel;

    void viewDidLoad() override;
    void setScreenTitle(const std::string& title) override;

    // The sheet.
    BottomSheetHeight shortFormHeight() const override { return longFormHeight(); }
    // The height leaves out the bottom safe area: on a screen 800 high with a bottom inset of 34,
    // the sheet's top edge lies at 800 - 350 - 34 = 416.
    BottomSheetHeight longFormHeight() const override { return BottomSheetHeight::content(350); }
    CGFloat cornerRadius() const override { return 20; }
    CGFloat springDamping() const override { return 0.8; }
    double transitionDuration() const override { return 0.5; }
    // Touches stay live while the sheet moves, and an animation that interrupts another starts
    // from where the sheet is at that moment instead of jumping.
    UIViewAnimationOptions transitionAnimationOptions() const override {
        return UIViewAnimationOptions::allowUserInteraction() | UIViewAnimationOptions::beginFromCurrentState();
    }
    bool anchorsToLongForm() const override { return true; }
    bool allowsDragToDismiss() const override { return true; }
    bool allowsTapToDismiss() const override { return true; }
    bool isSheetInteractionEnabled() const override { return true; }
    bool isHapticFeedbackEnabled() const override { return true; }
    bool showsDragIndicator() const override { return false; }
    bool shouldRespond(const UIPanGestureRecognizer&) override { return true; }
    bool shouldTransition(BottomSheetState) override { return true; }

private:
    void setUpViews();
    void setUpActions();
};
