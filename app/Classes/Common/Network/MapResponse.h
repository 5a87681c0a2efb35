#pragma once

#include <functional>
#include <memory>
#include <variant>

#include "Common/Network/ReplyError.h"
#include "Core/Error.h"
#include "Network/RequestProvider.h"
#include "Network/TransportResult.h"
#include "ObjectMapper/JSONMapping.h"
#include "Promises/Promise.h"

// The JSON object of a reply, or why the reply does not count: the transport error as it came, a status outside
// 200 to 299, a body that is empty or not JSON, or JSON that is not an object (ReplyError). The fields inside the
// reply, its "status" among them, are the sender's to judge.
std::variant<JSONValue, platform::Error> replyObject(const TransportResult& result);

// Settles a request's promise from its transport result: `resolve` with the reply mapped onto Model, or `reject`
// with the error of replyObject; exactly one of them, once. Called with a promise's own resolve, the model type
// follows from it.
template <JSONModel Model>
void mapResponse(const TransportResult& result, const std::function<void(std::shared_ptr<Model>)>& resolve,
                 const std::function<void(platform::Error)>& reject) {
    auto object = replyObject(result);
    if (const auto* error = std::get_if<platform::Error>(&object)) {
        reject(*error);
    } else {
        resolve(JSONMapping::read<Model>(std::get<JSONValue>(object)));
    }
}

// The body of a promise of a Model reply: sends `target` through `provider` and settles with mapResponse. The
// provider must outlive the request (the app's providers live as long as the process); the request's handle is not
// kept.
template <JSONModel Model, class Target>
auto performRequest(const RequestProvider<Target>& provider, Target target) {
    using Reply = Promise<std::shared_ptr<Model>>;
    return [&provider, target = std::move(target)](typename Reply::Resolve resolve, typename Reply::Reject reject) {
        provider.request(target, [resolve = std::move(resolve), reject = std::move(reject)](TransportResult result) {
            mapResponse<Model>(result, resolve, reject);
        });
    };
}
