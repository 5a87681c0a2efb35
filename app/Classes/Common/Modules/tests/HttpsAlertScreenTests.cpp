/*
 * Runs the test module's request over HTTPS with one server certificate after another and checks
 * whether the genders arrive or the alert appears. Each row of the table picks the certificate's
 * terms, its issuer and whether the app is told of the trusted authority; optionsFor turns that
 * into harness options. The fixture keeps both authorities and a folder for the files, which lasts
 * for the whole test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <unistd.h>

#include "Common/Modules/tests/FrameTestModule.h"
#include "Harness/AppHarness.h"
#include "TestAuthority.h"

using standin::CertificateTerms;
using standin::Endpoint;
using standin::TestAuthority;

namespace {

// The app reaches the stand-in over HTTPS and trusts the throw-away authority only because its "ca-file" setting
// names it. A certificate it must not trust ends the request as a transport error before anything reaches the
// server, and the frame's alert shows the failure; the trusted one lets the genders arrive.
struct TlsCase {
    // Printed with a failure, to tell which row it came from.
    const char* name;
    CertificateTerms terms;
    bool signedByTheTrustedAuthority;
    bool caFileNamed;
    // The expected outcome: true when the genders should arrive, false when the alert should.
    bool served;
};

class HttpsAlertScreen : public ::testing::Test {
protected:
    HttpsAlertScreen() {
        // The folder must exist before the certificate is written into it.
        std::filesystem::create_directories(folder_);
        trusted_.writeCertificate(caFile_);
    }
    ~HttpsAlertScreen() override { std::filesystem::remove_all(folder_); }

    harness::AppOptions optionsFor(const TlsCase& row) const {
        harness::AppOptions options;
        // Both authorities issue on the same terms, so in the unknown-authority row the issuer is
        // the one thing that differs from the valid row.
        const TestAuthority& issuer = row.signedByTheTrustedAuthority ? trusted_ : unknown_;
        options.server.tls = issuer.issue(row.terms, folder_, "server");
        // Without the setting the app does not know the authority, so even a valid certificate has
        // to be refused.
        if (row.caFileNamed) options.caFile = caFile_.string();
        return options;
    }

    // The process id keeps test processes that run side by side out of each other's files. This
    // member comes before caFile_, which is built from it.
    const std::filesystem::path folder_ =
        std::filesystem::path(testing::TempDir()) / ("orvelle-https-" + std::to_string(::getpid()));
    const std::filesystem::path caFile_ = folder_ / "trusted-ca.crt";
    TestAuthority trusted_{"Orvelle trusted test CA"};
    TestAuthority unknown_{"Orvelle unknown test CA"};
};

}  // namespace

TEST_F(HttpsAlertScreen, onlyACertificateForTheServersNamesFromTheNamedAuthorityIsTrusted) {
    const auto standinNames = standin::standinHostNames("localhost");
    // Each refused row departs from the valid one in a single respect. Hours count from now: -48
    // to -1 ended an hour ago, 24 to 48 starts in a day.
    const TlsCase cases[] = {
        {"valid, from the authority the setting names", {.hosts = standinNames}, true, true, true},
        {"for another host", {.hosts = {"elsewhere.example"}}, true, true, false},
        {"expired", {.hosts = standinNames, .validFromHours = -48, .validUntilHours = -1}, true, true, false},
        {"not yet valid", {.hosts = standinNames, .validFromHours = 24, .validUntilHours = 48}, true, true, false},
        {"from an unknown authority", {.hosts = standinNames}, false, true, false},
        {"valid, but no ca-file names its authority", {.hosts = standinNames}, true, false, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The certificate and the ca-file are fixed when the harness is made, so each row needs a
        // new one.
        harness::AppHarness app(optionsFor(row));
        registerFrameTestStoryboard();
        app.container()->apply<FrameTestAssembly>();
        app.showModule<FrameTestAssembly>();
        auto& driver = app.driver();
        driver.tap("Send");
        if (row.served) {
            driver.waitFor("2 genders");
            ASSERT_EQ(app.server().requests(Endpoint::genderJson).size(), 1u);
            EXPECT_TRUE(app.server().serverRoot().starts_with("https://"));
        } else {
            driver.waitFor("Request failed");
            EXPECT_EQ(driver.text("sendButton"), "Send");
            // An empty request log shows that the connection was refused before any request was
            // sent, not answered with an error.
            EXPECT_TRUE(app.server().requests().empty());
            EXPECT_TRUE(app.launchRequests().empty());
            driver.tapAlertAction("OK");
            driver.waitUntilGone("Request failed");
        }
    }
}
