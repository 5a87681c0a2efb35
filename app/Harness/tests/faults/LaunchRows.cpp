#include "Harness/tests/faults/RowGroups.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Common/Services/AppConfigKey.h"
#include "Foundation/UserDefaults.h"
#include "Harness/tests/faults/RowSteps.h"

namespace fault_matrix {

namespace {

using standin::Endpoint;

// Whether the relaunch sent a request of the endpoint, while it started or since.
bool sentSinceRelaunch(Cell& cell, Endpoint endpoint) {
    const auto& sent = cell.app.launchRequests();
    return cell.received(endpoint) > 0 ||
           std::any_of(sent.begin(), sent.end(), [&](const auto& request) { return request.endpoint == endpoint; });
}

Row launchRow(const std::string& name, Endpoint endpoint, double timeout) {
    return Row{
        .name = name,
        .endpoint = endpoint,
        .timeout = timeout,
        .reach = [](Cell& cell) { cell.driver.waitFor("MasterViewController"); },
        .send = [](Cell& cell) { cell.app.relaunch(); },
        .failureShows =
            [endpoint](Cell& cell) {
                // The start-up goes on without what failed, to the tab screen and its empty order list.
                cell.driver.waitFor("MasterViewController");
                cell.driver.waitFor("No avatars yet");
                expectNoAlert(cell);
                if (cell.failure != Failure::refused) {
                    EXPECT_TRUE(sentSinceRelaunch(cell, endpoint));
                }
            },
        .stillResponds =
            [](Cell& cell) {
                tapTab(cell, "wallpapers");
                cell.driver.waitFor("No wallpapers yet");
            },
        .atLaunch = true,
    };
}

// The first run's welcome page loads the site's page out of sight, once per installation.
Row installPingRow() {
    return Row{
        .name = "installPing",
        .endpoint = Endpoint::site,
        .timeout = 60,
        .reach =
            [](Cell& cell) {
                // The flags as an installation that has not started yet leaves them.
                UserDefaults::standard().set(false, rawValue(AppConfigKey::onboardingWasShown));
                UserDefaults::standard().set(false, rawValue(AppConfigKey::installSended));
                cell.driver.waitFor("MasterViewController");
            },
        .send = [](Cell& cell) { cell.app.relaunch(); },
        .failureShows =
            [](Cell& cell) {
                cell.driver.waitFor("Welcome to Orvelle");
                settleWithoutAlert(cell);
                if (cell.failure != Failure::refused) {
                    EXPECT_TRUE(sentSinceRelaunch(cell, Endpoint::site));
                }
            },
        .stillResponds =
            [](Cell& cell) {
                cell.driver.tap("continueButton");
                cell.driver.waitFor("BenefitsViewController");
            },
        .atLaunch = true,
    };
}

}  // namespace

std::vector<Row> launchRows() {
    return {
        launchRow("startupInformation", Endpoint::subscriptionInfo, 10),
        launchRow("orderList", Endpoint::ordersInfo, 8),
        launchRow("genders", Endpoint::genderJson, 10),
        launchRow("styles", Endpoint::categoriesJson, 10),
        launchRow("wallpaperList", Endpoint::text2imgsInfo, 10),
        launchRow("enhanceList", Endpoint::upscaleGetList, 10),
        installPingRow(),
    };
}

}  // namespace fault_matrix
