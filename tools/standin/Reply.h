#pragma once

#include "standin/ImageFile.h"

#include <nlohmann/json.hpp>

#include <string>

namespace standin {

// What the server answers to one request.
struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";

    static Reply json(const nlohmann::json &body, int status = 200);
    static Reply html(std::string page);
    static Reply image(const ImageFile &file);
    // The error object of the upload replies: {"status": "error", "errors": [message]}.
    static Reply errors(int status, const std::string &message);
};

}  // namespace standin
