#include "Assemblys/Modules/Settings/SettingsPresenter.h"

#include "Common/Network/ServerConfiguration.h"
#include "UIKit/UIApplication.h"

namespace {
// Nothing is shown when the system cannot open the page.
void openWebSitePage(std::string_view path) { UIApplication::shared().open(webSitePage(path)); }
}  // namespace

void SettingsPresenter::viewIsReady() {
    if (const auto shown = view.lock()) shown->setScreenTitle("Settings");
}

void SettingsPresenter::didTapTerms() { openWebSitePage("terms"); }

void SettingsPresenter::didTapPrivacy() { openWebSitePage("privacy-policy"); }
