/*
 * Drives a share sheet from presentation to dismissal and checks what reaches the shared
 * ShareRecord and the disk. The fixture presents the sheet on a visible root controller, and its
 * completion handler copies the outcome into fields that the tests read after tapping a button by
 * title. Presenting already adds an entry to the record; the entry's files are filled in when the
 * items are saved.
 */
#include <gtest/gtest.h>

#include "Foundation/AtomicFile.h"
#include "TestSupport/ScratchFolder.h"
#include "UIKit/ShareRecord.h"
#include "UIKit/tests/TestSupport.h"

namespace {
class ShareSheetTests : public UIKitTest {
protected:
    // The record is shared by the whole process, so entries left by another test would shift the
    // indexes used below.
    ShareSheetTests() { platform::ShareRecord::shared().clear(); }

    test_support::ScratchFolder folder{{"share-dir"}};
    std::shared_ptr<UIViewController> root = std::make_shared<UIViewController>();
    std::optional<std::string> finishedActivity;
    bool finished = false;
    bool completed = false;

    // The handler captures the fixture, whose fields then hold the result of the latest sheet to
    // finish. Settling before returning lets queued presentation work run, so the buttons can be
    // tapped straight away.
    std::shared_ptr<UIActivityViewController> presentSheet(std::vector<std::any> items) {
        show(root);
        auto sheet = std::make_shared<UIActivityViewController>(std::move(items));
        sheet->setCompletionWithItemsHandler([this](std::optional<std::string> activity, bool done) {
            finished = true;
            finishedActivity = std::move(activity);
            completed = done;
        });
        root->present(sheet, false);
        settle();
        return sheet;
    }

    // Looks at the direct subviews and returns after the first match, since the action may dismiss
    // the sheet being walked. FAIL ends this helper but not the calling test, which goes on to its
    // own checks.
    static void tapButton(UIViewController& sheet, const std::string& title) {
        for (const auto& view : sheet.view()->subviews()) {
            const auto button = std::dynamic_pointer_cast<UIButton>(view);
            if (button && button->title(UIControl::State::normal) == title) {
                button->sendActions(UIControl::Event::touchUpInside());
                settle();
                return;
            }
        }
        FAIL() << "no button " << title;
    }
};
}  // namespace

TEST_F(ShareSheetTests, recordsWhatItOffersAndSaveToFilesWritesImagesAndTextsIntoTheShareFolder) {
    // Two opaque red pixels of four bytes each, so the pixel comparison after the file is read
    // back is exact.
    const platform::Bitmap red{2, 1, {255, 0, 0, 255, 255, 0, 0, 255}};
    const auto image = UIImage::make(red);
    const auto sheet = presentSheet({image, std::string("hello"), 42});

    auto entries = platform::ShareRecord::shared().entries();
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_EQ(entries[0].items.size(), 3u);
    EXPECT_EQ(std::any_cast<std::shared_ptr<UIImage>>(entries[0].items[0]), image);
    EXPECT_FALSE(entries[0].activityType);

    tapButton(*sheet, "Save to Files");
    EXPECT_TRUE(finished);
    EXPECT_TRUE(completed);
    EXPECT_EQ(finishedActivity, UIActivityViewController::saveToFilesActivityType);
    EXPECT_FALSE(root->presentedViewController());

    // The earlier copy was taken before the tap and knows of no files, so the record is read
    // again.
    entries = platform::ShareRecord::shared().entries();
    ASSERT_EQ(entries[0].files.size(), 2u);  // the number makes no file
    EXPECT_EQ(entries[0].files[0], folder / "share-dir" / "Shared-1.png");
    // The bytes belong to a temporary that lives until the end of this whole expression, long
    // enough for fromData to decode them.
    const auto written = UIImage::fromData(
        std::span(reinterpret_cast<const std::uint8_t*>(platform::detail::readFile(entries[0].files[0])->data()),
                  std::filesystem::file_size(entries[0].files[0])));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->bitmap().rgba, red.rgba);
    EXPECT_EQ(platform::detail::readFile(entries[0].files[1]), "hello");

    // A second share never replaces the first one's files.
    tapButton(*presentSheet({image}), "Save to Files");
    EXPECT_EQ(platform::ShareRecord::shared().entries()[1].files.at(0), folder / "share-dir" / "Shared-2.png");
}

TEST_F(ShareSheetTests, closeDismissesWithoutAnActivityAndWritesNothing) {
    // Close still runs the completion handler, but with no activity and done as false. Presenting
    // alone must not create the share folder either.
    tapButton(*presentSheet({std::string("hello")}), "Close");
    EXPECT_TRUE(finished);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(finishedActivity);
    EXPECT_FALSE(std::filesystem::exists(folder / "share-dir"));
    EXPECT_TRUE(platform::ShareRecord::shared().entries().at(0).files.empty());
}
