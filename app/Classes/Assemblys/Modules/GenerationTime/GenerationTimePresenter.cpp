/*
 * Holds the order written by the route until the view reports that it is ready, then passes its
 * text and minutes on. The order must therefore be set before the screen loads; a later one is
 * stored but not shown.
 */
#include "Assemblys/Modules/GenerationTime/GenerationTimePresenter.h"

#include "Resources/R.h"

namespace {
// An absent order, or one without the fields, shows an empty text and the picture of zero minutes.
template <class Order>
void showOrder(GenerationTimeViewInput& view, const std::shared_ptr<Order>& order) {
    view.showLeftTime(order && order->left_text ? *order->left_text : "");
    view.showPeriod(order && order->left_min ? *order->left_min : 0);
}
}  // namespace

void GenerationTimePresenter::setOrderInfo(std::shared_ptr<OrdersInfo> order) { orderInfo = std::move(order); }

void GenerationTimePresenter::setWallpaperOrderInfo(std::shared_ptr<WallpaperOrderInfo> order) {
    wallpaperOrderInfo = std::move(order);
    // Set even for a null order, so the variant depends on the route and not on the data.
    isWallpaper = true;
}

void GenerationTimePresenter::viewIsReady() {
    const auto shown = view.lock();
    if (!shown) return;
    shown->setScreenTitle("GenerationTime");
    if (isWallpaper) {
        showOrder(*shown, wallpaperOrderInfo);
        shown->showSubtitle(R::string("generation.time.wallpapers.sub.title"));
    } else {
        // No subtitle is sent here, because the view's set-up already shows the avatar one.
        showOrder(*shown, orderInfo);
    }
}

void GenerationTimePresenter::didTapHide() { router->popToTabRoot(); }
