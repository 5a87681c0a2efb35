#pragma once

#include "Network/RequestTarget.h"

// The start-up information request: a second target of the maker's server, with a provider of its own.
class TrackingAPI final : public RequestTarget {
public:
    // GET step/subscription_info, without parameters.
    static TrackingAPI info() { return TrackingAPI(); }

    URL baseURL() const override;
    std::string path() const override { return "subscription_info"; }
    HTTPMethod method() const override { return HTTPMethod::get; }
    RequestTask task() const override { return RequestTask::plain(); }
    HTTPHeaders headers() const override { return {{"Content-Type", "application/json"}}; }

private:
    TrackingAPI() = default;
};
