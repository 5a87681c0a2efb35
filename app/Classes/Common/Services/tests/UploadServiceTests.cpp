#include <gtest/gtest.h>

#include <atomic>

#include "CannedServer.h"
#include "Common/DI/DependencyContainer.h"
#include "Common/Network/Providers.h"
#include "Common/Network/RequestValues.h"
#include "Common/Network/tests/StandinTest.h"
#include "Common/Services/UploadServiceAssembly.h"
#include "TestSupport/EnvironmentScope.h"
#include "TestSupport/ManualClockScope.h"

namespace {

constexpr auto ordersPath = "/step/orders_info/";
constexpr auto wallpapersPath = "/index/text2imgs_info/";
constexpr auto enhancePath = "/upscale/get_list";

std::string ordersReply(const std::string& orders) { return R"({"status": "ok", "orders": [)" + orders + "]}"; }
// Unfinished orders, told apart by their remaining-time text.
std::string order(int id, const std::string& leftText) {
    return R"({"order_id": )" + std::to_string(id) + R"(, "status": "process", "left_text": ")" + leftText + "\"}";
}
const std::string orderA = order(1, "A"), orderB = order(2, "B"), orderC = order(3, "C");

// A row without order details yields an empty text, so positions in the result still match the
// rows.
std::vector<std::string> leftTexts(const std::vector<OrdersPackModel>& rows) {
    std::vector<std::string> texts;
    for (const auto& row : rows) texts.push_back(row.orderInfo ? row.orderInfo->left_text.value_or("") : "");
    return texts;
}

class UploadServiceTest : public testing::Test {
protected:
    using Refresher = void (UploadService::*)(const UploadServiceType::Resolve&, const UploadServiceType::Reject&);

    // Runs the builder off the main thread and returns the error it threw, or nothing on success,
    // so EXPECT_FALSE around a build means that it succeeded. The lambda holds its own shared
    // pointer to the service.
    std::optional<platform::Error> build(void (UploadService::*builder)()) {
        return runInBackground([service = service, builder] { ((*service).*builder)(); });
    }

    // Starts a refresh in a background promise, as the screens do.
    Promise<bool> startRefresh(Refresher refresher) {
        return Promise<bool>([service = service, refresher](auto resolve, auto reject) {
            ((*service).*refresher)(resolve, reject);
        });
    }

    // The returned promise has already settled, so callers can read its value or error at once.
    // Tests that look at a pending refresh use startRefresh instead.
    Promise<bool> refresh(Refresher refresher) {
        auto refreshing = startRefresh(refresher);
        waitUntilSettled(refreshing);
        return refreshing;
    }

    std::size_t requestsTo(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server.received()) count += request.target.starts_with(path) ? 1 : 0;
        return count;
    }

    // Members are constructed in this order: the settings need the host of a server that already
    // exists, and the service comes last, after the settings and the clock are in place.
    CannedServer server;
    LoopbackSettings settings{server.host()};
    test_support::ManualClockScope clock;
    std::shared_ptr<UploadService> service = std::make_shared<UploadService>();
};

}  // namespace

TEST_F(UploadServiceTest, buildingTheOrdersAppendsARowPerOrderForThisDevice) {
    server.reply(ordersPath, ordersReply(orderA + "," + orderB));
    EXPECT_FALSE(build(&UploadService::buildOrdersPack));
    EXPECT_EQ(leftTexts(service->ordersPack()), (std::vector<std::string>{"A", "B"}));
    ASSERT_EQ(server.received().size(), 1U);
    // The list is requested for one device, named in the query. The canned path has no query, so
    // it serves as a prefix of the target.
    EXPECT_EQ(server.received()[0].target, "/step/orders_info/?device_id=" + deviceIdentifier());

    // A second build appends a second copy; a reply without its list changes nothing.
    EXPECT_FALSE(build(&UploadService::buildOrdersPack));
    EXPECT_EQ(leftTexts(service->ordersPack()), (std::vector<std::string>{"A", "B", "A", "B"}));
    server.reply(ordersPath, R"({"status": "ok"})");
    EXPECT_FALSE(build(&UploadService::buildOrdersPack));
    EXPECT_EQ(service->ordersPack().size(), 4U);
    // None of these orders carries results, and no created pack appears.
    EXPECT_TRUE(service->createdPacks().empty());
}

// Both lists are filled first, so that the failures have something to spoil. The two replies fail
// at different stages: status 500 is refused for its code, while "not json" arrives well but
// cannot be decoded.
TEST_F(UploadServiceTest, aFailedBuildThrowsAndLeavesTheListsAsTheyWere) {
    server.reply(ordersPath, ordersReply(orderA));
    server.reply(wallpapersPath, R"({"text2imgs": [{"results": {"imgs": [{"url": "w1"}]}}]})");
    EXPECT_FALSE(build(&UploadService::buildOrdersPack));
    EXPECT_FALSE(build(&UploadService::buildWallpaperOrders));

    server.reply(ordersPath, "{}", 500);
    server.reply(wallpapersPath, "not json");
    const auto ordersError = build(&UploadService::buildOrdersPack);
    // The type must be asserted before as is used, since the next line dereferences its result.
    ASSERT_TRUE(ordersError && ordersError->is<ReplyError>());
    EXPECT_EQ(ordersError->as<ReplyError>()->kind, ReplyError::Kind::statusCode);
    const auto wallpapersError = build(&UploadService::buildWallpaperOrders);
    ASSERT_TRUE(wallpapersError && wallpapersError->is<ReplyError>());
    EXPECT_EQ(wallpapersError->as<ReplyError>()->kind, ReplyError::Kind::jsonDecoding);
    EXPECT_EQ(leftTexts(service->ordersPack()), std::vector<std::string>{"A"});
    EXPECT_EQ(service->wallpaperOrdersInfo().size(), 1U);
}

TEST_F(UploadServiceTest, aRefreshToTheSameRowsResolvesFalseAndChangesNothing) {
    server.reply(ordersPath, ordersReply(orderA + "," + orderB));
    build(&UploadService::buildOrdersPack);
    const auto held = service->ordersPack();

    const auto refreshed = refresh(&UploadService::refreshOrdersPack);
    // False means that the refresh succeeded but found no difference; a failure would have
    // rejected instead.
    ASSERT_EQ(refreshed.value(), false);
    const auto after = service->ordersPack();
    ASSERT_EQ(after.size(), 2U);
    EXPECT_EQ(after[0].orderInfo, held[0].orderInfo);
    EXPECT_EQ(after[1].orderInfo, held[1].orderInfo);
}

TEST_F(UploadServiceTest, aRefreshAppliesOnlyTheDifferenceAndKeepsTheUnchangedRows) {
    server.reply(ordersPath, ordersReply(orderA + "," + orderB));
    build(&UploadService::buildOrdersPack);
    const auto keptB = service->ordersPack()[1].orderInfo;

    // Going from A, B to B, C takes out A and adds C at offset 1. B is in both, so its row stays
    // as held.
    server.reply(ordersPath, ordersReply(orderB + "," + orderC));
    EXPECT_EQ(refresh(&UploadService::refreshOrdersPack).value(), true);
    const auto rows = service->ordersPack();
    EXPECT_EQ(leftTexts(rows), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(rows[0].orderInfo, keptB);
}

TEST_F(UploadServiceTest, aRemovedRowHeldTwiceIsTakenOutAtItsLaterPlace) {
    server.reply(ordersPath, ordersReply(orderA + "," + orderB));
    build(&UploadService::buildOrdersPack);
    // Builds append, so this adds a second A behind the B and gives the duplicate that the test
    // needs.
    server.reply(ordersPath, ordersReply(orderA));
    build(&UploadService::buildOrdersPack);
    const auto firstA = service->ordersPack()[0].orderInfo;
    ASSERT_EQ(leftTexts(service->ordersPack()), (std::vector<std::string>{"A", "B", "A"}));

    // The difference removes the A at the front; the refresh takes out the last A instead.
    server.reply(ordersPath, ordersReply(orderB + "," + orderA));
    EXPECT_EQ(refresh(&UploadService::refreshOrdersPack).value(), true);
    const auto rows = service->ordersPack();
    EXPECT_EQ(leftTexts(rows), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(rows[0].orderInfo, firstA);
}

// A reply without its list makes the refresher return without calling resolve or reject. Only the
// timeout that the caller puts around the promise ends the wait, and the held rows stay.
TEST_F(UploadServiceTest, aRefreshWhoseReplyLacksItsListStaysUnsettledUntilTheCallersTimeout) {
    server.reply(ordersPath, ordersReply(orderA));
    build(&UploadService::buildOrdersPack);
    server.reply(ordersPath, R"({"status": "ok"})");

    // Set on the background thread and polled from the main one, hence atomic.
    std::atomic<bool> returned = false;
    const Promise<bool> refreshing([&, service = service](auto resolve, auto reject) {
        service->refreshOrdersPack(resolve, reject);
        returned = true;
    });
    const auto limited = refreshing.timeout(8);
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return returned.load(); }));
    // Delivers whatever is still queued for the main thread, so that a pending promise really
    // means that nothing settled it.
    platform::MainRunLoop::drain();
    EXPECT_TRUE(refreshing.isPending());
    // Stops just short of the 8 seconds; the next step of 0.1 reaches the limit.
    clock->advance(7.9);
    EXPECT_TRUE(limited.isPending());
    clock->advance(0.1);
    waitUntilSettled(limited);
    ASSERT_TRUE(limited.error());
    EXPECT_TRUE(limited.error()->is<PromiseError>());
    EXPECT_EQ(leftTexts(service->ordersPack()), std::vector<std::string>{"A"});
}

TEST_F(UploadServiceTest, aFailedRefreshRejectsAndLeavesTheListAsItWas) {
    server.reply(ordersPath, ordersReply(orderA));
    build(&UploadService::buildOrdersPack);
    // An array is valid JSON but not the expected object, so the failure is a mapping error and
    // not a decoding error.
    server.reply(ordersPath, "[]");
    const auto refused = refresh(&UploadService::refreshOrdersPack);
    ASSERT_TRUE(refused.error() && refused.error()->is<ReplyError>());
    EXPECT_EQ(refused.error()->as<ReplyError>()->kind, ReplyError::Kind::jsonMapping);
    EXPECT_EQ(leftTexts(service->ordersPack()), std::vector<std::string>{"A"});
}

TEST_F(UploadServiceTest, aListRequestGivesUpAfterItsOwnTimeout) {
    const SilentListener silent;
    // For this test the settings lead to the silent listener in place of the canned server, so no
    // reply settles the request before its timer does.
    LoopbackSettings unanswered("127.0.0.1:" + std::to_string(silent.url().port().value()));
    // The enhanced images give up after 4 seconds, the orders after 6.
    const std::pair<Refresher, TimeInterval> refreshers[] = {{&UploadService::refreshEnhanceOrders, 4},
                                                             {&UploadService::refreshOrdersPack, 6}};
    for (const auto& [refresher, timeout] : refreshers) {
        const auto refreshing = startRefresh(refresher);
        // The request's own timeout is the earliest timer (the transfer's idle check comes much later).
        const auto deadline = clock->now() + timeout;
        // The request starts in the background, so its timer may not exist yet. Advancing the
        // clock too early would make the timer count from a later time and miss the deadline
        // computed above.
        ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return clock->nextDeadline() == deadline; }));
        // For the 4 second case this goes to 3.9, where the refresh must still wait; the next 0.1
        // reaches the deadline.
        clock->advance(timeout - 0.1);
        EXPECT_TRUE(refreshing.isPending());
        clock->advance(0.1);
        waitUntilSettled(refreshing);
        ASSERT_TRUE(refreshing.error());
        EXPECT_TRUE(refreshing.error()->is<PromiseError>()) << refreshing.error()->description();
    }
}

// Two wallpapers count as equal when their addresses match. The new reply changes the size of w1
// and adds w2, so only w2 is a difference and w1 keeps its old size.
TEST_F(UploadServiceTest, wallpaperRefreshesCompareByAddressSoAChangedSizeKeepsTheHeldOne) {
    server.reply(wallpapersPath, R"({"text2imgs": [{"results": {"imgs": [{"url": "w1", "size": "10"}]}}]})");
    build(&UploadService::buildWallpaperOrders);
    build(&UploadService::buildWallpaperOrders);
    // Builds replace the list.
    ASSERT_EQ(service->wallpaperOrdersInfo().size(), 1U);

    server.reply(wallpapersPath, R"({"text2imgs": [{"results": {"imgs": [{"url": "w1", "size": "99"}]}},
                                                  {"results": {"imgs": [{"url": "w2", "size": "20"}]}}]})");
    // True comes from the added w2 alone.
    EXPECT_EQ(refresh(&UploadService::refreshWallpaperOrders).value(), true);
    const auto images = service->wallpaperOrdersInfo();
    ASSERT_EQ(images.size(), 2U);
    EXPECT_EQ(images[0].size, "10");
    EXPECT_EQ(images[1].url, "w2");
}

TEST_F(UploadServiceTest, anEnhancedImageKeptByARefreshKeepsItsDownloadedMark) {
    server.reply(enhancePath, R"({"list": [{"upscale_id": 1, "results": {"imgs": [{"url": "e1"}]}}]})");
    build(&UploadService::buildEnhanceOrders);
    ASSERT_EQ(service->enhanceOrders().size(), 1U);
    // The mark is set on the held object itself and appears in no reply, so it lasts only if the
    // refresh keeps that object.
    service->enhanceOrders()[0]->isDownloaded = true;

    server.reply(enhancePath, R"({"list": [{"upscale_id": 1, "results": {"imgs": [{"url": "e1"}]}},
                                           {"upscale_id": 2, "results": {"imgs": [{"url": "e2"}]}}]})");
    EXPECT_EQ(refresh(&UploadService::refreshEnhanceOrders).value(), true);
    const auto images = service->enhanceOrders();
    ASSERT_EQ(images.size(), 2U);
    EXPECT_TRUE(images[0]->isDownloaded);
    // The image that the refresh added starts without the mark.
    EXPECT_FALSE(images[1]->isDownloaded);
    EXPECT_EQ(images[1]->url, "e2");

    // As with the orders, a reply without its list is no error and leaves the held images alone.
    server.reply(enhancePath, R"({"status": "ok"})");
    EXPECT_FALSE(build(&UploadService::buildEnhanceOrders));
    EXPECT_EQ(service->enhanceOrders().size(), 2U);
}

// Loading takes three requests in turn: the genders, then the categories for men, then those for
// female. Sections appear only when all three replies hold their lists.
TEST_F(UploadServiceTest, theOptionsNeedAllThreeListsAndAFailureStopsTheLoading) {
    server.reply("/step/gender_json", R"({"genders": [{"gender_id": "female"}, {"gender_id": "men"}]})");
    server.reply("/step/categories_json?gender=men", R"({"categories": [{"category_id": "101"}]})");
    // The query in the path gives each gender its own reply. This one lacks the categories, so the
    // build ends without an error but also without sections.
    server.reply("/step/categories_json?gender=female", R"({"status": "ok"})");
    EXPECT_FALSE(build(&UploadService::buildUploadItems));
    EXPECT_TRUE(service->uploadItems().empty());
    EXPECT_EQ(server.received().size(), 3U);

    // Three requests were made so far. The next build asks for the genders and gets 404 for men,
    // which brings the count to 3 + 2 = 5.
    server.reply("/step/categories_json?gender=men", "{}", 404);
    server.reply("/step/categories_json?gender=female", R"({"categories": []})");
    EXPECT_TRUE(build(&UploadService::buildUploadItems));
    // The failed second request ends the loading before the third.
    EXPECT_EQ(server.received().size(), 5U);
    EXPECT_TRUE(service->uploadItems().empty());
}

TEST_F(UploadServiceTest, ensureLoadedLoadsTheOptionsOnlyWhileNoneAreHeld) {
    server.reply("/step/gender_json", R"({"genders": [{"gender_id": "men"}]})");
    // Without a query this path answers the category requests of both genders.
    server.reply("/step/categories_json", R"({"categories": [{"category_id": "1"}]})");
    EXPECT_FALSE(runInBackground([service = service] { service->ensureLoaded(); }));
    EXPECT_EQ(service->uploadItems().size(), 3U);
    EXPECT_EQ(server.received().size(), 3U);

    // The three sections are already held, so the second call sends nothing and the count stays at
    // 3.
    EXPECT_FALSE(runInBackground([service = service] { service->ensureLoaded(); }));
    EXPECT_EQ(service->uploadItems().size(), 3U);
    EXPECT_EQ(server.received().size(), 3U);
}

TEST_F(UploadServiceTest, twoCallersOfEnsureLoadedAtOnceLoadTheOptionsOnce) {
    server.reply("/step/gender_json", R"({"genders": [{"gender_id": "men"}]})");
    server.reply("/step/categories_json", R"({"categories": [{"category_id": "1"}]})");
    const auto ensure = [service = service](auto resolve, auto) {
        service->ensureLoaded();
        resolve();
    };
    // Both promises start before either is waited for, so the calls can overlap. Loading twice
    // would show as six requests below.
    const Promise<void> first(ensure), second(ensure);
    waitUntilSettled(first);
    waitUntilSettled(second);
    EXPECT_FALSE(first.error());
    EXPECT_FALSE(second.error());
    EXPECT_EQ(service->uploadItems().size(), 3U);
    EXPECT_EQ(server.received().size(), 3U);
}

TEST(UploadServiceAssembly, everyBuildOfOneContainerSharesOneService) {
    auto container = std::make_shared<DependencyContainer>(std::make_shared<AssemblyFactory>());
    // The assembly has to be applied to the container before it can be resolved.
    container->apply<UploadServiceAssembly>();
    const auto service = container->resolve<UploadServiceAssembly>().build();
    ASSERT_TRUE(service);
    // Resolving again and building again still gives the same service, so its lists are shared by
    // whoever asks this container.
    EXPECT_EQ(service, container->resolve<UploadServiceAssembly>().build());
    EXPECT_TRUE(service->ordersPack().empty());
    EXPECT_TRUE(service->uploadItems().empty());
}

using UploadServiceStandinTest = StandinTest;

TEST_F(UploadServiceStandinTest, loadsTheServersOptionsAndTheOrdersOfThisDevice) {
    // The locale is set before the request goes out, because its language part, "de", is expected
    // in the query checked below.
    test_support::EnvironmentScope language("LANGUAGE", "de_DE");
    const auto service = std::make_shared<UploadService>();
    ASSERT_FALSE(runInBackground([&] { service->buildUploadItems(); }));
    const auto sections = service->uploadItems();
    // Stops the test here if a section is missing, as the lines below index all three.
    ASSERT_EQ(sections.size(), 3U);
    ASSERT_EQ(sections[0].items.size(), 2U);
    EXPECT_FALSE(sections[0].items[0].isSelected);
    // The second gender is the preselected one.
    EXPECT_TRUE(sections[0].items[1].isSelected);
    EXPECT_EQ(sections[1].items.size(), 6U);
    EXPECT_EQ(sections[2].items.size(), 6U);
    EXPECT_TRUE(sections[2].items[0].isFemale);
    EXPECT_EQ(standin.requests(standin::Endpoint::genderJson).at(0).queryValue("lang"), "de");

    ASSERT_TRUE(send<NewOrderResponse>(apiProvider(), ServerAPI::newOrder({deviceIdentifier()})).value());
    ASSERT_FALSE(runInBackground([&] { service->buildOrdersPack(); }));
    const auto rows = service->ordersPack();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].title, "Continue: Upload Photos");
    EXPECT_EQ(rows[0].order_id, "1001");
    // The new order has had no photos sent in this test; its row is titled as one to continue and
    // carries the uploading error mark.
    EXPECT_TRUE(rows[0].isUploadingError);
}
