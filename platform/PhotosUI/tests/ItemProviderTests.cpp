/*
 * Checks what an item provider hands back for good, damaged, foreign and missing files, both as a
 * decoded image and as raw bytes. Each test writes its files into a scratch folder, starts an
 * asynchronous load and blocks until the callback has run. The thread the callback ran on is
 * checked too, since callers must not expect the main thread.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ImageIO/ImageCodec.h"
#include "PhotosUI/NSItemProvider.h"
#include "PhotosUI/NSItemProviderError.h"
#include "TestSupport/Awaited.h"
#include "TestSupport/ScratchFolder.h"

namespace {

struct Loaded {
    std::shared_ptr<NSObject> object;
    std::optional<platform::Error> error;
};

// Turns the callback into a return value and reports the callback's thread through onMainThread.
// If the wait yields nothing, the result has neither object nor error, which fails the callers'
// assertions on either one.
Loaded load(const NSItemProvider& provider, bool& onMainThread) {
    test_support::Awaited<Loaded> loaded;
    provider.loadObject<UIImage>(
        [callback = loaded.callback()](std::shared_ptr<NSObject> object, std::optional<platform::Error> error) {
            callback({std::move(object), std::move(error)});
        });
    auto result = loaded.wait();
    onMainThread = loaded.ranOnMainThread();
    return result.value_or(Loaded{});
}

class ItemProviderTests : public ::testing::Test {
protected:
    test_support::ScratchFolder folder;

    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // before its path is returned.
    std::filesystem::path write(const std::string& name, const std::vector<std::uint8_t>& data) {
        const auto path = folder / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        return path;
    }
};

}  // namespace

TEST_F(ItemProviderTests, loadsAnImageOnABackgroundThread) {
    // Six by three pixels at four bytes each make the 72 bytes of the bitmap.
    const auto jpeg = platform::ImageCodec::encodeJPEG(platform::Bitmap{6, 3, std::vector<std::uint8_t>(72, 90)}, 0.8);
    const NSItemProvider provider(write("photo.jpeg", jpeg));
    EXPECT_TRUE(provider.canLoadObject<UIImage>());
    bool onMainThread = true;
    const auto loaded = load(provider, onMainThread);
    EXPECT_FALSE(onMainThread);
    EXPECT_FALSE(loaded.error);
    // The cast gives null for a missing object or another class, and the assertion then stops the
    // test before size() is read through it.
    const auto image = std::dynamic_pointer_cast<UIImage>(loaded.object);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), (CGSize{6, 3}));
}

// canLoadObject is expected to be true for the broken and the missing file, so it promises no
// successful load. The load itself tells the cases apart: content that is no image gives
// unavailableCoercion, an absent file itemUnavailable.
TEST_F(ItemProviderTests, whatCannotBeLoadedAsAnImageGivesAnError) {
    const struct {
        std::filesystem::path file;
        bool canLoad;
        NSItemProviderError::Code code;
    } cases[] = {
        {write("broken.jpg", {0xFF, 0xD8, 0xFF, 0x00, 0x01}), true, NSItemProviderError::Code::unavailableCoercion},
        {write("notes.txt", {'h', 'i'}), false, NSItemProviderError::Code::unavailableCoercion},
        {folder / "gone.png", true, NSItemProviderError::Code::itemUnavailable},
    };
    for (const auto& testCase : cases) {
        const NSItemProvider provider(testCase.file);
        EXPECT_EQ(provider.canLoadObject<UIImage>(), testCase.canLoad) << testCase.file;
        bool onMainThread = true;
        const auto loaded = load(provider, onMainThread);
        EXPECT_FALSE(onMainThread);
        EXPECT_FALSE(loaded.object);
        // Fatal, because the next line dereferences the error as an NSItemProviderError.
        ASSERT_TRUE(loaded.error && loaded.error->is<NSItemProviderError>()) << testCase.file;
        EXPECT_EQ(loaded.error->as<NSItemProviderError>()->code, testCase.code) << testCase.file;
    }
}

// "fake.jpg" holds plain text yet is expected back byte for byte, which shows that nothing decodes
// it on the way. Each case sets either data or code, never both.
TEST_F(ItemProviderTests, theDataRepresentationIsTheFilesBytesUndecodedOrTheReasonThereAreNone) {
    const std::vector<std::uint8_t> notReallyAnImage{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    const struct {
        std::filesystem::path file;
        std::string type;
        std::optional<std::vector<std::uint8_t>> data;
        std::optional<NSItemProviderError::Code> code;
    } cases[] = {
        {write("fake.jpg", notReallyAnImage), "public.image", notReallyAnImage, std::nullopt},
        {write("notes.txt", {'h', 'i'}), "public.image", std::nullopt, NSItemProviderError::Code::unavailableCoercion},
        {folder / "gone.png", "public.image", std::nullopt, NSItemProviderError::Code::itemUnavailable},
    };
    for (const auto& testCase : cases) {
        test_support::Awaited<std::pair<std::optional<std::vector<std::uint8_t>>, std::optional<platform::Error>>>
            loaded;
        // The provider is a temporary that is destroyed at the end of this statement, before the
        // wait, so the load has to finish without it.
        NSItemProvider(testCase.file)
            .loadDataRepresentation(testCase.type, [callback = loaded.callback()](auto data, auto error) {
                callback({std::move(data), std::move(error)});
            });
        const auto result = loaded.wait();
        ASSERT_TRUE(result) << testCase.file;
        EXPECT_FALSE(loaded.ranOnMainThread());
        EXPECT_EQ(result->first, testCase.data) << testCase.file;
        // Data and error must exclude each other as in the case; stopping here also protects the
        // dereference of the error below.
        ASSERT_EQ(result->second.has_value(), testCase.code.has_value()) << testCase.file;
        if (testCase.code) {
            EXPECT_EQ(result->second->as<NSItemProviderError>()->code, *testCase.code);
        }
    }
}
