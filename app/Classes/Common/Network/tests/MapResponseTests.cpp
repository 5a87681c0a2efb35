#include <gtest/gtest.h>

#include "Common/Network/OrderReplyModels.h"
#include "Common/Network/Providers.h"
#include "Common/Network/tests/StandinTest.h"

using standin::Endpoint;
using standin::Fault;

namespace {

// How a reply was judged: the model it resolved with, or the error it was rejected with; and how often each action
// was called.
struct Judgement {
    std::shared_ptr<UploadingSettingsResponse> model;
    std::optional<platform::Error> error;
    // Counts both actions together, so 1 proves that exactly one of them ran, and ran once.
    int calls = 0;
};

// The actions capture `judgement` by reference, which holds only because mapResponse calls them
// before it returns.
Judgement judge(const TransportResult& result) {
    Judgement judgement;
    // The type is spelled out because mapResponse deduces its Model from it; a bare lambda would
    // give nothing to deduce from. The reject action can be a lambda, as its parameter type does
    // not depend on Model.
    const std::function<void(std::shared_ptr<UploadingSettingsResponse>)> resolve = [&](auto model) {
        judgement.model = std::move(model);
        ++judgement.calls;
    };
    mapResponse(result, resolve, [&](platform::Error error) {
        judgement.error = std::move(error);
        ++judgement.calls;
    });
    return judgement;
}

// Copies the body by its length, so a zero byte inside it is kept.
HTTPResponse response(int statusCode, std::string_view body) {
    return {statusCode, {}, {body.begin(), body.end()}, nullptr, *URL::fromString("https://api.orvelle.app/")};
}

// None can mean a resolved reply or a transport error, so a test has to look at the model or the
// error as well.
std::optional<ReplyError::Kind> replyErrorKind(const Judgement& judgement) {
    if (!judgement.error || !judgement.error->is<ReplyError>()) return std::nullopt;
    return judgement.error->as<ReplyError>()->kind;
}

}  // namespace

// The statuses 199, 200, 299 and 300 stand on both sides of each limit, and a good body with 199
// or 300 shows that the status alone decides.
TEST(MapResponse, judgesTheStatusFirstThenTheBodyAsAJSONObject) {
    struct Case {
        int status;
        std::string_view body;
        std::optional<ReplyError::Kind> refusal;  // none: resolves
    };
    using Kind = ReplyError::Kind;
    // The row with the zero byte gives its length because the view would otherwise end at that
    // byte: 15 characters of object, the zero byte and 2 more make 18. It must be refused, which
    // shows that text after a complete object is not ignored.
    const Case cases[] = {
        {200, "{}", std::nullopt},
        {201, R"({"status":"ok"})", std::nullopt},
        {299, R"({"status":"ok"})", std::nullopt},
        // Judging the reply's own status is the sender's work.
        {200, R"({"status":"error","errors":{"cat_find":"No style"}})", std::nullopt},
        // Outside 200 to 299 the body is not even read.
        {199, R"({"status":"ok"})", Kind::statusCode},
        {300, R"({"status":"ok"})", Kind::statusCode},
        {404, "not json", Kind::statusCode},
        {500, "", Kind::statusCode},
        {200, "", Kind::jsonDecoding},
        {200, "not json", Kind::jsonDecoding},
        {200, "{\"status\":", Kind::jsonDecoding},
        {200, std::string_view("{\"status\":\"ok\"}\0{}", 18), Kind::jsonDecoding},
        {200, "[{}]", Kind::jsonMapping},
        {200, "null", Kind::jsonMapping},
        {200, "\"text\"", Kind::jsonMapping},
        {200, "5", Kind::jsonMapping},
    };
    for (const auto& expected : cases) {
        // Names the row in each failure message, since all rows share the same checks.
        SCOPED_TRACE(std::to_string(expected.status) + " " + std::string(expected.body));
        const auto judgement = judge(response(expected.status, expected.body));
        EXPECT_EQ(judgement.calls, 1);
        EXPECT_EQ(replyErrorKind(judgement), expected.refusal);
        EXPECT_EQ(judgement.model != nullptr, !expected.refusal);
        // The status and mapping errors carry the response.
        if (judgement.error && judgement.error->is<ReplyError>()) {
            EXPECT_EQ(judgement.error->as<ReplyError>()->response.statusCode, expected.status);
            // response() is used here only to turn the text into body bytes; its status 0 is not
            // compared.
            EXPECT_EQ(judgement.error->as<ReplyError>()->response.body, response(0, expected.body).body);
        }
    }
}

TEST(MapResponse, anEmptyObjectMapsToAModelWithEveryFieldAbsentAndTheErrorStatusStillResolves) {
    const auto empty = judge(response(200, "{}"));
    // Has to stop the test on failure, because the next checks read through the pointer.
    ASSERT_TRUE(empty.model);
    EXPECT_FALSE(empty.model->status);
    EXPECT_FALSE(empty.model->error);

    const auto refused = judge(response(200, R"({"status":"error","errors":{"cat_find":"No style"}})"));
    ASSERT_TRUE(refused.model);
    EXPECT_EQ(refused.model->status, "error");
    // `error` is a shared pointer, so this also guards the read of `cat_find` below.
    ASSERT_TRUE(refused.model->error);
    EXPECT_EQ(refused.model->error->cat_find, "No style");
}

// Kind and message are both compared, so an error that was rebuilt or wrapped on the way would be
// noticed.
TEST(MapResponse, passesATransportErrorOnUnchanged) {
    const auto judgement = judge(TransportError{TransportErrorKind::timedOut, "no answer in time"});
    EXPECT_EQ(judgement.calls, 1);
    ASSERT_TRUE(judgement.error);
    ASSERT_TRUE(judgement.error->is<TransportError>());
    EXPECT_EQ(judgement.error->as<TransportError>()->kind, TransportErrorKind::timedOut);
    EXPECT_EQ(judgement.error->as<TransportError>()->message, "no answer in time");
}

// Adds nothing to StandinTest but a suite name of its own.
class PerformRequestTest : public StandinTest {};

TEST_F(PerformRequestTest, settlesWithTheMappedReplyOrTheKindOfFailure) {
    const auto created = send<NewOrderResponse>(apiProvider(), ServerAPI::newOrder({"D-1"}));
    ASSERT_TRUE(created.value());
    // value() is dereferenced twice, first to the shared model and then to its field, which is why
    // it is asserted above.
    EXPECT_EQ((*created.value())->order_id, "1001");
    EXPECT_EQ((*created.value())->status, "ok");

    // A kind of none marks the fault that leaves no response to judge, so a TransportError is
    // expected there in place of a ReplyError.
    const std::pair<Fault, std::optional<ReplyError::Kind>> faults[] = {
        {Fault::status(500), ReplyError::Kind::statusCode},
        {Fault::emptyBody(), ReplyError::Kind::jsonDecoding},
        {Fault::notJson(), ReplyError::Kind::jsonDecoding},
        {Fault::jsonArray(), ReplyError::Kind::jsonMapping},
        {Fault::dropConnection(), std::nullopt},
    };
    for (const auto& [fault, kind] : faults) {
        // The fault is set for one request only, so it is used up by the send below and does not
        // reach the next row.
        standin.injectFault(Endpoint::orderNew, fault.times(1));
        const auto refused = send<NewOrderResponse>(apiProvider(), ServerAPI::newOrder({"D-1"}));
        const auto error = refused.error();
        ASSERT_TRUE(error);
        if (kind) {
            ASSERT_TRUE(error->is<ReplyError>()) << error->description();
            EXPECT_EQ(error->as<ReplyError>()->kind, *kind);
            // Only the status fault changes the code; the body faults arrive with 200 and are
            // refused for their content.
            EXPECT_EQ(error->as<ReplyError>()->response.statusCode, fault.kind == Fault::Kind::status ? 500 : 200);
        } else {
            EXPECT_TRUE(error->is<TransportError>()) << error->description();
        }
    }
}
