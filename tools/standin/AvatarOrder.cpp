/*
 * Keeps an order's stage and derives from it the status text a client sees. Stages up to
 * submission are set through moveTo, which also records them in the trail; after submission
 * nothing is stored any more, and status and statusLog work out the rest from submittedAt and the
 * time passed in.
 */
#include "standin/AvatarOrder.h"

namespace standin {

namespace {
const char *statusOf(AvatarOrder::Stage stage) {
    switch (stage) {
    case AvatarOrder::Stage::created: return "new";
    case AvatarOrder::Stage::uploading: return "uploading";
    case AvatarOrder::Stage::uploadFailed: return "error_upload_again";
    case AvatarOrder::Stage::submitted: break;
    }
    return "selected";
}
}  // namespace

void AvatarOrder::moveTo(Stage next) {
    // The first move also records the stage being left, so the log starts at "new".
    if (trail.empty()) trail.emplace_back(statusOf(stage));
    // Further photos in the same stage add no second entry.
    if (next != stage) trail.emplace_back(statusOf(next));
    stage = next;
}

std::string AvatarOrder::status(double now, const Timings &timings) const {
    if (stage != Stage::submitted) return statusOf(stage);
    // With a queue of 60 and processing of 1200, an order submitted at 100 is "selected" before
    // 160, "process" before 1360 and "done" from 1360 on.
    if (now < submittedAt + timings.avatarQueueSeconds) return "selected";
    if (secondsLeft(now, timings) > 0) return "process";
    return "done";
}

double AvatarOrder::secondsLeft(double now, const Timings &timings) const {
    return submittedAt + timings.avatarQueueSeconds + timings.avatarProcessSeconds - now;
}

std::string AvatarOrder::statusLog(double now, const Timings &timings) const {
    std::vector<std::string> statuses = trail.empty() ? std::vector<std::string>{statusOf(stage)} : trail;
    if (stage == Stage::submitted) {
        const std::string current = status(now, timings);
        // The trail already ends in "selected".
        if (current != "selected") statuses.emplace_back("process");
        if (current == "done") statuses.emplace_back("done");
    }
    std::string log;
    for (const std::string &entry : statuses) log += (log.empty() ? "" : " > ") + entry;
    return log;
}

}  // namespace standin
