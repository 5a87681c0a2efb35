/*
 * Brings the first screen up once launching finishes, in a fixed order: defaults registered,
 * coordinator built, its root controller shown in a new window, coordinator started. A push
 * payload found in the launch options only changes the option the coordinator starts with.
 */
#include "Common/Services/ApplicationService.h"

#include "Common/Services/AppConfigKey.h"
#include "Common/Services/AppConfigServiceAssembly.h"
#include "KeyboardManager/KeyboardAvoider.h"

namespace {
// The push payload a launch carries, when it is one.
std::optional<PushPayload> pushPayload(const std::optional<UIApplicationLaunchOptions>& launchOptions) {
    if (!launchOptions) return std::nullopt;
    const auto entry = launchOptions->find(UIApplicationLaunchOptionsRemoteNotificationKey);
    if (entry == launchOptions->end()) return std::nullopt;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an entry
    // of another type counts as no push.
    if (const auto* payload = std::any_cast<PushPayload>(&entry->second)) return *payload;
    return std::nullopt;
}
}  // namespace

const std::shared_ptr<AppCoordinatorType>& ApplicationService::appCoordinator() {
    if (!appCoordinator_) appCoordinator_ = container->resolve<AppCoordinatorAssembly>().build();
    return appCoordinator_;
}

ApplicationService::Answer ApplicationService::didFinishLaunchingWithOptions(
    UIApplication&, const std::optional<UIApplicationLaunchOptions>& launchOptions) {
    container->resolve<AppConfigServiceAssembly>();
    // Before anything reads a flag.
    UserDefaults::standard().register_(appConfigDefaults());
    window = std::make_shared<UIWindow>();
    window->setRootViewController(appCoordinator()->toPresent());
    window->setBackgroundColor(UIColor::white());
    window->makeKeyAndVisible();
    // The cached coordinator matters here: the one started is the one whose root controller the
    // window already shows.
    appCoordinator()->startWith(startOption(pushPayload(launchOptions)));
    KeyboardAvoider::shared().setEnabled(true);
    return true;
}
