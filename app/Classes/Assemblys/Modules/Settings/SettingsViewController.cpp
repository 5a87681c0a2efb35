/*
 * Fills the sheet's texts, fonts and corners once its view has loaded, then wires the close button
 * and the two rows. The close button dismisses the sheet right here, while row taps go to the
 * output, which also sends the title back through setScreenTitle.
 */
#include "Assemblys/Modules/Settings/SettingsViewController.h"

#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Resources/R.h"

void SettingsViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    setUpViews();
    setUpActions();
    output->viewIsReady();
}

void SettingsViewController::setUpViews() {
    setCornerRadius(*termsView, 10);
    setCornerRadius(*privacyView, 10);
    termsTitleLabel->setText(R::string("settings.terms.of.use.title"));
    termsTitleLabel->setFont(R::font::golosTextMedium(16));
    privacyTitleLabel->setText(R::string("settings.privacy.policy.title"));
    privacyTitleLabel->setFont(R::font::golosTextMedium(16));
    subLabel->setText(R::string("settings.help.title"));
    subLabel->setFont(R::font::golosTextRegular(16));
}

void SettingsViewController::setUpActions() {
    // The handlers are kept by views this controller owns, so they hold it weakly; a strong
    // capture would form a cycle and keep the sheet alive.
    const auto self = weakAs<SettingsViewController>();
    closeButton->onTap([self] {
        if (const auto controller = self.lock()) controller->dismiss(true);
    });
    termsView->addTapGesture(
        [self] {
            if (const auto controller = self.lock()) controller->output->didTapTerms();
        },
        1, 1);
    privacyView->addTapGesture(
        [self] {
            if (const auto controller = self.lock()) controller->output->didTapPrivacy();
        },
        1, 1);
}

void SettingsViewController::setScreenTitle(const std::string& title) { setTitle(title); }
