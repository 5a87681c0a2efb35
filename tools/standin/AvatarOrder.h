#pragma once

#include "standin/StandinOptions.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace standin {

// One avatar order on its walk: "new" → "uploading" (photos arriving, or uploaded) → "selected" (styles chosen,
// queued) → "process" (counting down) → "done" with results. Finishing the upload with too few photos leads to
// "error_upload_again", from which new photos lead back to "uploading".
struct AvatarOrder {
    enum class Stage { created, uploading, uploadFailed, submitted };

    long long id = 0;
    std::string deviceId;
    Stage stage = Stage::created;
    std::map<int, std::size_t> photos;  // upload number (1 to 10) → size in bytes
    std::vector<std::string> trail;     // the statuses before submission, for status_log
    double submittedAt = 0;
    std::string gender;
    std::vector<std::string> styles;  // category ids, in the order they were sent
    std::optional<std::string> statusText;  // written in place of the walk's status, when set

    void moveTo(Stage next);
    std::string status(double now, const Timings &timings) const;
    double secondsLeft(double now, const Timings &timings) const;  // until done; only for submitted orders
    std::string statusLog(double now, const Timings &timings) const;
};

}  // namespace standin
