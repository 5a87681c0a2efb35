/*
 * Fills in the benefits screen's texts and fonts and forwards the close tap to the output.
 */
#include "Assemblys/Modules/Benefits/View/BenefitsViewController.h"

#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Resources/R.h"

void BenefitsViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    setupViews();
    // The button keeps this closure and the controller keeps the button, so a strong capture would
    // keep both alive for good.
    closeButton->onTap([self = std::weak_ptr(sharedAs<BenefitsViewController>())] {
        if (const auto controller = self.lock()) controller->output->didTapClose();
    });
    // Comes last, so the output finds the labels and the button already set up.
    output->viewIsReady();
}

void BenefitsViewController::setupViews() {
    titleLabel->setText(R::string("benefits.title"));
    titleLabel->setFont(R::font::golosTextDemiBold(24));
    subLabel->setText(R::string("benefits.sub.title"));
    subLabel->setFont(R::font::golosTextRegular(16));
    setCornerRadius(*closeButton, 10);
    closeButton->setTitle(R::string("benefits.button.title"), UIControl::State::normal);
    closeButton->titleLabel()->setFont(R::font::golosTextMedium(16));
}
