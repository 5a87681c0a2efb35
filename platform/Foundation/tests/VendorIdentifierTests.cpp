/*
 * Checks that vendorIdentifier makes a random UUID once, keeps it in a text file and answers from
 * there until the file is gone or damaged, and that UUID reads and writes its text form. The
 * fixture's folder holds the file, which the tests delete or spoil between two calls to see which
 * identifier comes back.
 */
#include <gtest/gtest.h>

#include "Foundation/UUID.h"
#include "Foundation/VendorIdentifier.h"
#include "FoundationFixture.h"

namespace {

class VendorIdentifierTest : public FoundationFixture {
protected:
    std::filesystem::path file() const { return configFolder() / "vendor-identifier"; }
};

TEST_F(VendorIdentifierTest, isARandomVersion4UUIDMadeOnceAndKept) {
    const auto identifier = vendorIdentifier();
    ASSERT_TRUE(identifier);
    // The high half of byte 6 is the version. The top two bits of byte 8 must be 10, so that byte
    // lies in 0x80 to 0xBF: 0xA3 & 0xC0 gives 0x80.
    EXPECT_EQ(identifier->bytes()[6] >> 4, 4);
    EXPECT_EQ(identifier->bytes()[8] & 0xC0, 0x80);
    EXPECT_EQ(readFile(file()), identifier->uuidString() + "\n");
    EXPECT_EQ(vendorIdentifier(), identifier);

    std::filesystem::remove(file());
    // A new value here shows that the file, not a copy in memory, decides the identifier.
    const auto next = vendorIdentifier();
    ASSERT_TRUE(next);
    EXPECT_NE(*next, *identifier);
}

TEST_F(VendorIdentifierTest, isAbsentWhenTheSettingSaysNone) {
    platform::Settings::shared().override("vendor-identifier", "none");
    EXPECT_EQ(vendorIdentifier(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(file()));
    // The settings object is shared, so an override left behind would reach later tests.
    platform::Settings::shared().removeOverride("vendor-identifier");
}

TEST_F(VendorIdentifierTest, aDamagedFileIsKeptAsideAndReplaced) {
    writeFile(file(), "not an identifier\n");
    testing::internal::CaptureStderr();
    const auto identifier = vendorIdentifier();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("is not a UUID"), std::string::npos);
    ASSERT_TRUE(identifier);
    EXPECT_EQ(readFile(file().string() + ".corrupt"), "not an identifier\n");
    EXPECT_EQ(vendorIdentifier(), identifier);
}

TEST(UUID, writesUpperCaseAndReadsEitherCase) {
    const auto identifier = UUID::fromString("e621e1f8-c36c-495a-93fc-0c247a3e6e5f");
    ASSERT_TRUE(identifier);
    EXPECT_EQ(identifier->uuidString(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    EXPECT_EQ(UUID::fromString(identifier->uuidString()), identifier);
    // Refused are missing hyphens, a letter beyond F and one digit too many.
    for (const char* bad : {"", "E621E1F8C36C495A93FC0C247A3E6E5F", "E621E1F8-C36C-495A-93FC-0C247A3E6E5G",
                            "E621E1F8-C36C-495A-93FC-0C247A3E6E5F0"}) {
        EXPECT_EQ(UUID::fromString(bad), std::nullopt) << bad;
    }
}

}  // namespace
