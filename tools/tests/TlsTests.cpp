/*
 * These tests start the server with TLS options and check what a client sees over HTTPS, over
 * plain HTTP and when the certificate files are missing. The fixture creates a folder and writes
 * the authority's certificate there; the server gets files issued by that same authority, and the
 * client is told to trust it. That shared authority is what lets the verified handshake succeed.
 */
#include "StandinClient.h"
#include "TestAuthority.h"

#include <filesystem>

namespace standin::testing {
namespace {

class StandinTlsTest : public ::testing::Test {
protected:
    StandinTlsTest() {
        std::filesystem::create_directories(folder_);
        authority_.writeCertificate(caFile_);
    }
    // Runs after failed assertions too, so the certificates and keys written during a test do not
    // outlive it.
    ~StandinTlsTest() override { std::filesystem::remove_all(folder_); }

    StandinOptions tlsOptions() {
        StandinOptions options;
        options.clock = ClockMode::manual;
        options.tls = authority_.issue({.hosts = standinHostNames("localhost")}, folder_, "server");
        return options;
    }

    std::unique_ptr<httplib::SSLClient> clientFor(int port) {
        auto client = std::make_unique<httplib::SSLClient>("localhost", port);
        client->set_ca_cert_path(caFile_.c_str());
        // With verification on, a reply also proves that the certificate chains to ca.crt and
        // covers the name localhost.
        client->enable_server_certificate_verification(true);
        client->set_connection_timeout(5);
        client->set_read_timeout(10);
        return client;
    }

    // Must stay declared before caFile_, which is built from it during member initialisation. The
    // process id keeps test processes running at the same time out of each other's folders.
    std::filesystem::path folder_ = std::filesystem::path(::testing::TempDir()) /
                                    ("standin-tls-" + std::to_string(::getpid()));
    std::filesystem::path caFile_ = folder_ / "ca.crt";
    TestAuthority authority_;
};

TEST_F(StandinTlsTest, ServesHttpsWithTheIssuedCertificateAndPointsItsAddressesBackOverHttps) {
    MakerStandin server(tlsOptions());
    server.start();
    const auto origin = "https://localhost:" + std::to_string(server.port());
    EXPECT_EQ(server.serverRoot(), origin + "/");
    EXPECT_EQ(server.uploadRoot(4), "https://s4.localhost:" + std::to_string(server.port()) + "/step/");

    auto client = clientFor(server.port());
    const auto reply = client->Get("/step/categories_json?gender=men&lang=en");
    const auto categories = jsonOf(reply);
    ASSERT_FALSE(categories["categories"].empty());
    const std::string image = categories["categories"][0]["category_image"];
    EXPECT_TRUE(image.starts_with(origin + "/img/")) << image;
    // Cutting off the origin leaves a path starting with /img/, as the client already holds host
    // and port.
    const auto picture = client->Get(image.substr(origin.size()));
    ASSERT_TRUE(picture) << httplib::to_string(picture.error());
    EXPECT_EQ(picture->status, 200);
}

TEST_F(StandinTlsTest, APlainRequestToTheTlsServerGetsNoReply) {
    MakerStandin server(tlsOptions());
    server.start();
    StandinClient plain(server.port());
    const auto reply = plain.get("/step/subscription_info");
    // Passes on a failed request as well as on any status other than 200; the left operand keeps
    // status from being read without a response.
    EXPECT_FALSE(reply && reply->status == 200);
}

TEST_F(StandinTlsTest, StartingWithFilesThatAreNoCertificateAndKeyIsRefused) {
    StandinOptions options;
    options.tls = TlsFiles{(folder_ / "missing.crt").string(), (folder_ / "missing.key").string()};
    // Construction sits outside the expectation, so only start() may throw.
    MakerStandin server(options);
    EXPECT_THROW(server.start(), std::runtime_error);
}

}  // namespace
}  // namespace standin::testing
