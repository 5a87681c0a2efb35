#include <gtest/gtest.h>

#include "Network/RequestLogger.h"

namespace {

std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }

class RequestLoggerTests : public testing::Test {
protected:
    RequestLogger logger{[this](std::string_view line) { lines.emplace_back(line); }};
    std::vector<std::string> lines;

    URLRequest request() {
        URLRequest sent(*URL::fromString("https://user:hunter2@api.example.com/step/order_new?device_id=D"));
        sent.httpMethod = HTTPMethod::post;
        sent.allHTTPHeaderFields = {{"Content-Type", "application/json"},
                                    {"Authorization", "Bearer secret-token"},
                                    {"cookie", "session=secret-cookie"}};
        return sent;
    }
    HTTPResponse response(std::vector<std::uint8_t> body) {
        return {.statusCode = 201,
                .headers = {{"Set-Cookie", "session=secret-cookie"}, {"Content-Type", "application/json"}},
                .body = std::move(body),
                .request = std::make_shared<const URLRequest>(request()),
                .url = request().url};
    }
    void expectNoSecrets() {
        for (const auto& line : lines) {
            for (const char* secret : {"hunter2", "user:", "secret-token", "secret-cookie"}) {
                EXPECT_EQ(line.find(secret), std::string::npos) << line;
            }
            EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        }
    }
};

}  // namespace

TEST_F(RequestLoggerTests, logsOneLineForTheRequestAndOneForTheResponseWithoutSecrets) {
    auto sent = request();
    sent.httpBody = bytes("{\"name\":\n\"Ann\"}");
    logger.willSend(sent);
    logger.didReceive(sent, response(bytes(R"({"status":"ok"})")), 0.25);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0],
              "Request: POST https://<redacted>@api.example.com/step/order_new?device_id=D headers [Content-Type: "
              "application/json, Authorization: <redacted>, cookie: <redacted>] "
              "body of 15 bytes: {\"name\":\\n\"Ann\"}");
    EXPECT_EQ(lines[1],
              "Response: 201 POST https://<redacted>@api.example.com/step/order_new?device_id=D in 0.250 s headers "
              "[Set-Cookie: <redacted>, Content-Type: application/json] body of 15 bytes: {\"status\":\"ok\"}");
    expectNoSecrets();
}

TEST_F(RequestLoggerTests, summarisesBinaryAndLongBodiesAndNamesTransportErrors) {
    auto sent = request();
    sent.httpBody = {0xFF, 0xD8, 0xFF, 0xE0, 0, 1};
    logger.willSend(sent);
    logger.didReceive(sent, response(std::vector<std::uint8_t>(RequestLogger::longestPrintedBody + 1, 'a')), 1.5);
    logger.didReceive(sent, response({}), 0);
    logger.didReceive(sent, TransportError{TransportErrorKind::timedOut, "no progress"}, 60);
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_TRUE(lines[0].ends_with("body of 6 bytes of binary data")) << lines[0];
    EXPECT_TRUE(lines[1].ends_with("body of 1025 bytes of text")) << lines[1];
    EXPECT_TRUE(lines[2].ends_with("no body")) << lines[2];
    EXPECT_EQ(lines[3], "Response: failed (timed out: no progress) POST "
                        "https://<redacted>@api.example.com/step/order_new?device_id=D in 60.000 s");
    expectNoSecrets();
}
