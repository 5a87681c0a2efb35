#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Network/RequestPlugin.h"

// The verbose network log: one line for each request (method, URL, headers, body) and one for each result (status
// or error, method, URL, time taken, headers, body). A body is printed only when it is short UTF-8 text; other bodies
// are summarised by size. Cookie and authorisation values, and the user information of URLs, are never printed.
class RequestLogger final : public RequestPlugin {
public:
    static constexpr std::size_t longestPrintedBody = 1024;

    explicit RequestLogger(std::function<void(std::string_view)> output = defaultOutput());

    void willSend(const URLRequest& request) override;
    void didReceive(const URLRequest& request, const TransportResult& result, TimeInterval duration) override;

private:
    static std::function<void(std::string_view)> defaultOutput();

    std::function<void(std::string_view)> output_;
};
