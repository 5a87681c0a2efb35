/*
 * Fills the greeting screen with its texts and fonts, hands the continue tap to the output and
 * hosts the web view that loads the install notice. The output is called during setup and again
 * right after it, so it must be set before the view loads.
 */
#include "Assemblys/Modules/Welcome/View/WelcomeViewController.h"

#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Resources/R.h"
#include "WebKit/WKWebView.h"

void WelcomeViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    setupViews();
    // The controller owns the button and the button keeps this handler, so a strong pointer here
    // would form a cycle that keeps both alive.
    continueButton->onTap([self = std::weak_ptr(sharedAs<WelcomeViewController>())] {
        if (const auto controller = self.lock()) controller->output->didTapContinue();
    });
    output->viewIsReady();
}

void WelcomeViewController::setupViews() {
    titleLabel->setText(R::string("welcome.title"));
    titleLabel->setFont(R::font::golosTextDemiBold(24));
    subLabel->setText(R::string("welcome.sub.title"));
    subLabel->setFont(R::font::golosTextRegular(16));
    setCornerRadius(*continueButton, 10);
    continueButton->setTitle(R::string("welcome.continue.button.title"), UIControl::State::normal);
    continueButton->titleLabel()->setFont(R::font::golosTextMedium(16));
    // On a first run the presenter answers this call at once with loadInvisiblePage, while
    // viewDidLoad is still running.
    output->sendInstallPing();
}

void WelcomeViewController::loadInvisiblePage(const URLRequest& request) {
    const auto webView = WKWebView::make();
    webView->load(request);
    view()->addSubview(webView);
}
