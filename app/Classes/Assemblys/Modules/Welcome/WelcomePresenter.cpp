/*
 * Sends the install notice under the guard of a stored flag, titles the screen and passes the
 * continue tap to the router.
 */
#include "Assemblys/Modules/Welcome/WelcomePresenter.h"

#include "Common/Network/ServerConfiguration.h"
#include "UIKit/UIViewController.h"

void WelcomePresenter::sendInstallPing() {
    if (config->value<bool>(AppConfigKey::installSended)) return;
    // The path is joined as plain text, so the server root has to end in a slash.
    const auto page = URL::fromString(serverRoot().absoluteString() + "step/site");
    const auto shown = view.lock();
    // Leaving here keeps the flag unset, so a later Welcome screen tries again.
    if (!page || !shown) return;
    shown->loadInvisiblePage(URLRequest(*page, URLRequest::CachePolicy::useProtocolCachePolicy, 60));
    config->setValue(true, AppConfigKey::installSended);
}

void WelcomePresenter::viewIsReady() {
    // The view interface has no title setter, hence the cast, which gives null when the view is
    // gone or is no UIViewController.
    if (const auto controller = std::dynamic_pointer_cast<UIViewController>(view.lock())) {
        controller->setTitle("Welcome");
    }
}

void WelcomePresenter::didTapContinue() { router->showBenefits(); }
