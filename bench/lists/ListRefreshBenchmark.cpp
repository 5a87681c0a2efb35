// Refreshing the order list by difference against rebuilding it whole: 10,000 held rows, a reply in which 10 orders
// changed. Both build the new rows from the reply first, as the list service does; the refresh then applies only the
// difference, the rebuild replaces the list.
#include <cstdio>

#include "BenchSupport.h"
#include "Common/Services/OrderRows.h"
#include "Common/Services/SharedList.h"
#include "Core/Settings.h"
#include "OrderReplies.h"

namespace {

constexpr int orderCount = 10000;
constexpr int changedOrders = 10;
constexpr int previewImages = 0;
constexpr int refreshesPerRun = 20;

}  // namespace

int main() {
    platform::Settings::shared().override("resources-dir", ORVELLE_RESOURCE_BUNDLE);
    const auto replies = bench::orderReplies(orderCount, changedOrders, previewImages);

    SharedList<OrdersPackModel> refreshed;
    refreshed.replace(orderRows(replies[0]));
    int next = 1;
    int refreshes = 0;
    int changes = 0;
    const auto refreshTime = bench::medianTime(15, [&] {
        for (int index = 0; index < refreshesPerRun; ++index, next ^= 1) {
            ++refreshes;
            changes += refreshed.refresh(orderRows(replies[static_cast<std::size_t>(next)]), std::equal_to<>()) ? 1 : 0;
        }
    });

    SharedList<OrdersPackModel> rebuilt;
    const auto rebuildTime = bench::medianTime(15, [&] {
        for (int index = 0; index < refreshesPerRun; ++index, next ^= 1) {
            rebuilt.replace(orderRows(replies[static_cast<std::size_t>(next)]));
        }
    });

    if (changes != refreshes) {
        std::fprintf(stderr, "expected every refresh to change the list, %d of %d did\n", changes, refreshes);
        return 1;
    }
    const auto perRefresh = refreshTime / refreshesPerRun;
    const auto perRebuild = rebuildTime / refreshesPerRun;
    bench::report("Order list of 10,000 rows, reply with 10 changed orders (time per refresh)",
                  "refresh by difference (new rows, Myers difference, apply)", perRefresh,
                  "full rebuild (new rows, replace the list)", perRebuild, "refresh / rebuild",
                  perRefresh / perRebuild, "near 1: the difference costs little next to building the rows");
    return 0;
}
