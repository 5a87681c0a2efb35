#pragma once

#include <map>
#include <mutex>
#include <string>

#include "LoopbackServer.h"

// A loopback server that answers each path with the reply a test set for it (404 with an empty body otherwise). A
// reply for one value of the query parameter "gender" ("/step/categories_json?gender=men") takes precedence over
// the path's own.
class CannedServer {
public:
    CannedServer() {
        server_.respondWith([this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            auto found = replies_.find(request.path + "?gender=" + request.get_param_value("gender"));
            if (found == replies_.end()) found = replies_.find(request.path);
            if (found == replies_.end()) {
                response.status = 404;
                return;
            }
            response.status = found->second.status;
            response.set_content(found->second.body, "application/json");
        });
    }

    void reply(const std::string& path, std::string body, int status = 200) {
        std::lock_guard lock(mutex_);
        replies_[path] = {status, std::move(body)};
    }

    std::string host() const { return "127.0.0.1:" + std::to_string(server_.port()); }
    std::vector<ReceivedRequest> received() const { return server_.received(); }

private:
    struct Reply {
        int status = 200;
        std::string body;
    };

    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    LoopbackServer server_;
};
