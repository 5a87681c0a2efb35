#pragma once

#include "standin/MakerStandin.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace standin::testing {

// Talks to a stand-in over real HTTP on loopback, addressing any host name at 127.0.0.1.
class StandinClient {
public:
    explicit StandinClient(int port);

    httplib::Result get(const std::string &target, const std::string &host = "localhost");
    httplib::Result post(const std::string &target, const std::string &host = "localhost");
    httplib::Result postParts(const std::string &target, const httplib::MultipartFormDataItems &parts,
                              const std::string &host = "localhost", httplib::Headers extraHeaders = {});
    // The body of a 200 reply as JSON; fails the test for anything else.
    nlohmann::json getJson(const std::string &target, const std::string &host = "localhost");
    nlohmann::json postJson(const std::string &target, const std::string &host = "localhost");

    std::string hostName(const std::string &name) const { return name + ":" + std::to_string(port_); }

private:
    httplib::Headers headersFor(const std::string &host) const;

    int port_;
    httplib::Client client_;
};

nlohmann::json jsonOf(const httplib::Result &result);
std::string jpegPhoto(const std::string &seed, int width = 64, int height = 48);
httplib::MultipartFormData photoPart(const std::string &name, const std::string &fileName, const std::string &bytes);

// A started stand-in whose clock moves only when the test advances it.
class StandinTest : public ::testing::Test {
protected:
    static StandinOptions manualClockOptions();

    explicit StandinTest(StandinOptions options = manualClockOptions());

    // Creates an avatar order of the device and returns its id.
    std::string createOrder(const std::string &device);
    // Uploads photos 1 to count, each on its numbered host.
    void uploadPhotos(const std::string &order, const std::string &device, int count);
    // Creates an order with five photos, finishes the upload and submits the styles.
    std::string submittedOrder(const std::string &device, const std::string &styles = "101,102");

    MakerStandin standin;
    StandinClient client;
};

}  // namespace standin::testing
