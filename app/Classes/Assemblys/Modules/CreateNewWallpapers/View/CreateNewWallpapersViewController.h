/*
 * Holds the prompt screen's views and joins three roles: it is the controller, the presenter's
 * view and the prompt's text delegate. The presenter is reached through the output and answers
 * only by asking for the progress to be hidden.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/CreateNewWallpapers/CreateNewWallpapersProtocols.h"
#include "Common/TabBarPresenter/TabScreenLink.h"
#include "Common/Views/Extensions/PromptPlaceholder.h"
#include "ProgressHUD/HUDView.h"
#include "UIKit/UIButton.h"
#include "UIKit/UILabel.h"
#include "UIKit/UITextView.h"
#include "UIKit/UIViewController.h"

class CreateNewWallpapersViewController final : public UIViewController,
                                                public CreateNewWallpapersViewInput,
                                                public UITextViewDelegate {
public:
    NS_RUNTIME_NAME("Orvelle.CreateNewWallpapersViewController")

    // The prompt stops growing and scrolls from this content height on.
    static constexpr CGFloat promptScrollingHeight = 350;

    CreateNewWallpapersViewController();

    // A strong pointer that keeps the presenter alive with the screen; it must be set before a
    // button is tapped.
    std::shared_ptr<CreateNewWallpapersViewOutput> output;
    std::shared_ptr<UIButton> closeButton;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UILabel> imagePromptLabel;
    std::shared_ptr<UITextView> imagePromptTextView;
    std::shared_ptr<UIButton> generateButton;
    // Created with the controller and kept for its whole life, so repeated attempts show and
    // dismiss the same progress view.
    const std::shared_ptr<HUDView> hud = HUDView::make(HUDStyle::light);

    void viewDidLoad() override;
    // A touch outside the prompt closes the keyboard.
    void touchesBegan(const UITouches& touches, const UIEvent* event) override;

    void hideProgress() override;

    void textViewDidBeginEditing(UITextView& textView) override;
    void textViewDidEndEditing(UITextView& textView) override;
    void textViewDidChange(UITextView& textView) override;

private:
    void setUpInterface();
    void generate();

    // Keeps the placeholder's text and both colours, and decides what counts as a prompt, so
    // display and validation agree.
    PromptPlaceholder placeholder_;
    TabScreenLink tabScreen_;
};
