#include <gtest/gtest.h>

#include <algorithm>

#include "BodyText.h"
#include "Network/RequestEncoding.h"
#include "TestTarget.h"

using platform::detail::formEncoded;
using platform::detail::multipartBody;
using platform::detail::prepareRequest;

namespace {
URL url(const char* text) { return *URL::fromString(text); }
}  // namespace

TEST(RequestEncoding, formEncodingSortsNamesAndPercentEncodesEachTextOnce) {
    const RequestParameters parameters = {
        {"q", "a cat & 50%"}, {"device_id", "AB-12_x.y~z"}, {"lang", "ü"}, {"a+b", "x=y"}, {"done", "%20"}, {"e", ""},
    };
    EXPECT_EQ(formEncoded(parameters),
              "a%2Bb=x%3Dy&device_id=AB-12_x.y~z&done=%2520&e=&lang=%C3%BC&q=a%20cat%20%26%2050%25");
    EXPECT_EQ(formEncoded({}), "");
}

TEST(RequestEncoding, theAddressIsTheBaseWithThePathAppendedUnchangedAndTheQueryAfterIt) {
    struct Case {
        const char* base;
        const char* path;
        RequestParameters query;
        const char* expected;
    };
    const Case cases[] = {
        {"https://api.example.com/", "step/order_info/123", {{"device_id", "D"}},
         "https://api.example.com/step/order_info/123?device_id=D"},
        {"https://api.example.com/", "step/orders_info/", {}, "https://api.example.com/step/orders_info/"},
        {"https://api.example.com/", "upscale/get_list", {}, "https://api.example.com/upscale/get_list"},
        {"https://s2.api.example.com/step/", "upload_img_one/77", {},
         "https://s2.api.example.com/step/upload_img_one/77"},
        {"https://search.example.com/api/v1/search", "", {{"q", "red fox"}},
         "https://search.example.com/api/v1/search?q=red%20fox"},
        {"https://search.example.com/api/v1/search", "", {}, "https://search.example.com/api/v1/search"},
        {"https://api.example.com/step/", "subscription_info", {}, "https://api.example.com/step/subscription_info"},
        {"https://api.example.com/list?page=2", "", {{"size", "10"}}, "https://api.example.com/list?page=2&size=10"},
    };
    for (const auto& [base, path, query, expected] : cases) {
        const TestTarget target(url(base), path, HTTPMethod::get, RequestTask::queryParameters(query));
        const auto prepared = prepareRequest(target);
        EXPECT_EQ(prepared.request.url.absoluteString(), expected);
        EXPECT_FALSE(prepared.isUpload);
        EXPECT_TRUE(prepared.request.httpBody.empty());
    }
}

TEST(RequestEncoding, parametersGoInTheQueryOrTheBodyAsTheTaskAndMethodSay) {
    const RequestParameters parameters = {{"device_id", "D 1"}};
    const auto base = url("https://api.example.com/");

    const auto alwaysQuery = prepareRequest(
        TestTarget(base, "step/order_new", HTTPMethod::post, RequestTask::queryParameters(parameters)));
    EXPECT_EQ(alwaysQuery.request.url.absoluteString(), "https://api.example.com/step/order_new?device_id=D%201");
    EXPECT_TRUE(alwaysQuery.request.httpBody.empty());
    EXPECT_EQ(alwaysQuery.request.httpMethod, HTTPMethod::post);
    EXPECT_EQ(alwaysQuery.request.allHTTPHeaderFields.value("content-type"), "application/json");

    for (const auto method : {HTTPMethod::get, HTTPMethod::head, HTTPMethod::delete_}) {
        const auto inQuery =
            prepareRequest(TestTarget(base, "x", method, RequestTask::methodDependentParameters(parameters)));
        EXPECT_EQ(inQuery.request.url.absoluteString(), "https://api.example.com/x?device_id=D%201");
        EXPECT_TRUE(inQuery.request.httpBody.empty());
    }
    const auto inBody =
        prepareRequest(TestTarget(base, "x", HTTPMethod::post, RequestTask::methodDependentParameters(parameters)));
    EXPECT_EQ(inBody.request.url.absoluteString(), "https://api.example.com/x");
    EXPECT_EQ(text(inBody.request.httpBody), "device_id=D%201");
    EXPECT_EQ(inBody.request.allHTTPHeaderFields.value("Content-Type"),
              "application/x-www-form-urlencoded; charset=utf-8");
}

TEST(RequestEncoding, multipartBodiesNameTheirBoundaryInTheOneContentTypeAndKeepTheOtherHeaders) {
    TestTarget target(url("https://api.example.com/"), "upscale/new", HTTPMethod::post,
                      RequestTask::multipartUpload({{{1, 2}, "img_enhance", "user_photo_enhance", "image/jpeg"}},
                                                   {{"device_id", "D"}}));
    target.fields.set("X-Trace", "7");
    const auto first = prepareRequest(target);
    const auto second = prepareRequest(target);
    EXPECT_TRUE(first.isUpload);
    EXPECT_EQ(first.request.url.absoluteString(), "https://api.example.com/upscale/new?device_id=D");
    EXPECT_EQ(first.request.allHTTPHeaderFields.value("X-Trace"), "7");
    const auto contentType = *first.request.allHTTPHeaderFields.value("Content-Type");
    ASSERT_TRUE(contentType.starts_with("multipart/form-data; boundary=orvelle.boundary.")) << contentType;
    const auto isContentType = [](const auto& field) { return HTTPHeaders::sameName(field.first, "content-type"); };
    EXPECT_EQ(std::ranges::count_if(first.request.allHTTPHeaderFields.fields(), isContentType), 1);
    EXPECT_NE(contentType, *second.request.allHTTPHeaderFields.value("Content-Type"));
    const auto boundary = contentType.substr(contentType.find('=') + 1);
    EXPECT_EQ(first.request.httpBody, multipartBody(target.content.parts, boundary));
}

TEST(RequestEncoding, multipartBodyLaysOutEachPartWithItsHeaders) {
    const std::vector<MultipartFormPart> parts = {
        {{'a', '\r', '\n', 'b'}, "img_1", "user_photo_1", "image/jpeg"},
        {{'x'}, "note", std::nullopt, std::nullopt},
        {{}, "quote\"d\r\nX-Injected: 1", "file\".jpeg", "image/jpeg"},
    };
    EXPECT_EQ(text(multipartBody(parts, "B")),
              "--B\r\nContent-Disposition: form-data; name=\"img_1\"; filename=\"user_photo_1\"\r\n"
              "Content-Type: image/jpeg\r\n\r\na\r\nb\r\n"
              "--B\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\nx\r\n"
              "--B\r\nContent-Disposition: form-data; name=\"quote%22d%0D%0AX-Injected: 1\"; "
              "filename=\"file%22.jpeg\"\r\n"
              "Content-Type: image/jpeg\r\n\r\n\r\n"
              "--B--\r\n");
}
