#pragma once

namespace platform {

struct Thread {
    // True on the process's first thread, the one that runs the main queue.
    static bool isMainThread();
};

}  // namespace platform
