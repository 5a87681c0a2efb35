/*
 * Pairs a body with its status and content type; JSON is serialised at once and image bytes are
 * copied, so a Reply does not depend on its source afterwards.
 */
#include "standin/Reply.h"

namespace standin {

Reply Reply::json(const nlohmann::json &body, int status) { return Reply{status, body.dump(), "application/json"}; }

Reply Reply::html(std::string page) { return Reply{200, std::move(page), "text/html; charset=utf-8"}; }

Reply Reply::image(const ImageFile &file) { return Reply{200, file.bytes, file.contentType}; }

Reply Reply::errors(int status, const std::string &message) {
    return json({{"status", "error"}, {"errors", nlohmann::json::array({message})}}, status);
}

}  // namespace standin
