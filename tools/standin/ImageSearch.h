#pragma once

#include "standin/Incoming.h"
#include "standin/Reply.h"

#include <mutex>
#include <optional>
#include <string>

namespace standin {

// The outside image-search service: twelve images for any text that is not blank, none for a blank one. The images
// follow from the text; their nsfw flags come in a fixed mix of false, false, true and absent. A test may set the
// reply instead, to meet the app with the replies a real service could give.
class ImageSearch {
public:
    // Every search answers with this JSON text, with status 200, until it is set back to none.
    void setReply(std::optional<std::string> json);
    Reply search(const Incoming &incoming);

private:
    std::mutex mutex_;
    std::optional<std::string> reply_;
};

}  // namespace standin
