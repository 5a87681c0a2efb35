/*
 * Checks the harness itself on a running app: the state after launch, a module on its stage, the
 * shared clock, the picker's files and the prompt answers. The fixture starts the app anew for
 * each of its tests, with two picker photos and an answer for the photos prompt alone. The last
 * test does without the fixture, because the harness it builds has to fail in its constructor.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Common/Modules/tests/FrameTestModule.h"
#include "Common/Network/ImageToolReplyModels.h"
#include "Common/Network/RequestValues.h"
#include "Common/Network/tests/WireTestSupport.h"
#include "Common/Services/AppConfigServiceAssembly.h"
#include "Core/DataFolders.h"
#include "Harness/ScreenTest.h"
#include "UIKit/UIApplication.h"

using standin::Endpoint;

namespace {
class Harness : public harness::ScreenTest {
protected:
    Harness() : ScreenTest(options()) {}

    // Static, because it runs to make the base class's argument, before this object's own part
    // exists.
    static harness::AppOptions options() {
        harness::AppOptions options;
        options.pickerPhotos = {"selfie-1_1200x1600.jpg", "selfie-2_800x800.png"};
        // The assignment replaces the whole default map, so "tracking" and "notifications" are
        // left without an answer.
        options.promptAnswers = {{"photos", "deny"}};
        return options;
    }

    // Waits for the reply before returning. A failed request is recorded as a test failure and
    // gives null, so callers check the pointer before they use it.
    template <JSONModel Model>
    std::shared_ptr<Model> send(ServerAPI target) {
        Promise<std::shared_ptr<Model>> reply(performRequest<Model>(apiProvider(), std::move(target)));
        waitUntilSettled(reply);
        if (!reply.value()) ADD_FAILURE() << reply.error()->description();
        return reply.value().value_or(nullptr);
    }
};

// When the file is missing or shorter than `count`, the remaining bytes stay zero, so a comparison
// with a signature fails.
std::string startOf(const std::filesystem::path& file, std::size_t count) {
    std::string bytes(count, '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}
}  // namespace

TEST_F(Harness, bootsTheRealAppDelegateLaunchedAndActiveInFoldersOfItsOwn) {
    EXPECT_EQ(UIApplication::shared().delegate().get(), &app.app());
    EXPECT_EQ(UIApplication::shared().applicationState(), UIApplicationState::active);
    EXPECT_TRUE(app.container()->resolve<AppConfigServiceAssembly>().build());
    EXPECT_EQ(platform::DataFolders::config(), app.folder() / "config-dir");
    // Launched in fresh folders, it is a first run: the start-up information came first, and the onboarding it
    // names shows; the record of the stand-in starts after it.
    ASSERT_FALSE(app.launchRequests().empty());
    EXPECT_EQ(app.launchRequests().front().endpoint, Endpoint::subscriptionInfo);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(driver.find("WelcomeViewController"));
}

TEST_F(Harness, showsAModuleAtTheRootOfANavigationStackInTheKeyWindow) {
    // Both registrations come before showModule, which resolves the assembly from this container
    // and builds its view.
    registerFrameTestStoryboard();
    app.container()->apply<FrameTestAssembly>();
    const auto module = showModule<FrameTestAssembly>([](FrameTestModuleInput& input) { input.setGreeting("Hi"); });
    const auto navigation = std::dynamic_pointer_cast<UINavigationController>(UIWindow::keyWindow()->rootViewController());
    ASSERT_TRUE(navigation);
    EXPECT_EQ(navigation->viewControllers().front(), module.view);
    EXPECT_EQ(driver.find("FrameTestViewController"), module.view->view());
    EXPECT_EQ(driver.text("greetingLabel"), "Hi");
}

TEST_F(Harness, movingTheClockMovesTheServersClockToo) {
    const auto created = send<CreateNewWallpaperResponse>(
        ServerAPI::createNewWallpaper({.device_id = deviceIdentifier(), .prompt = "a lighthouse", .count = 2}));
    ASSERT_TRUE(created && created->text2img_id);
    // Each call sends one request for the order's information, so the two calls below make the two
    // counted at the end. A reply without an order or status gives an empty string.
    const auto status = [&] {
        const auto info = send<WallpaperOrderInfoResponse>(
            ServerAPI::loadWallpaperInfo({.text2img_id = *created->text2img_id, .device_id = deviceIdentifier()}));
        return info && info->text2img ? info->text2img->status.value_or("") : "";
    };
    EXPECT_EQ(status(), "process");
    driver.advance(90);
    EXPECT_EQ(status(), "done");
    ASSERT_EQ(server.requests(Endpoint::text2imgInfo).size(), 2u);
    EXPECT_EQ(server.requests(Endpoint::text2imgNew).front().queryValue("prompt"), "a lighthouse");
}

TEST_F(Harness, thePickerListsTheDrawnPhotosAndPromptsAreAnsweredAsSet) {
    const auto folder = app.folder() / "picker-source-dir";
    // A JPEG file begins with FF D8 FF and a PNG file with 89 and "PNG", so these show that the
    // encoding follows the extension.
    EXPECT_EQ(startOf(folder / "selfie-1_1200x1600.jpg", 3), "\xFF\xD8\xFF");
    EXPECT_EQ(startOf(folder / "selfie-2_800x800.png", 4), "\x89PNG");

    std::vector<std::string> answers;
    for (const auto* kind : {"photos", "tracking"}) {
        // `kind` is captured by value because the tracking answer arrives after the loop has
        // ended.
        platform::SystemPrompts::ask(kind, "May we?", {"allow", "deny"},
                                     [&, kind](const std::string& choice) { answers.push_back(kind + (" " + choice)); });
    }
    driver.settle();
    EXPECT_EQ(answers, (std::vector<std::string>{"photos deny"}));  // tracking was left out: it waits
    driver.answerPrompt("tracking", "allow");
    EXPECT_EQ(answers.back(), "tracking allow");
}

TEST(HarnessOptions, aPickerPhotoIsNamedWithItsSize) {
    harness::AppOptions options;
    // The name lacks a size part such as "_1200x1600", so the constructor throws.
    options.pickerPhotos = {"selfie.jpg"};
    EXPECT_THROW(harness::AppHarness{options}, std::invalid_argument);
}
