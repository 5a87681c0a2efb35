#pragma once

#include <string>

#include "BenchSupport.h"

namespace bench {

// A memory benchmark measures each of its runs in a process of its own (this program again, with a flag of its own),
// so that each peak is its own. The child prints one report line, which the parent reads.
struct ChildRun {
    long peakKilobytes = 0;
    int loaded = 0;
    double seconds = 0;
};

// In the child: the peak resident memory so far (VmHWM), in kilobytes.
long peakResidentKilobytes();

// In the child: prints the report line, with the peak so far, and ends the process as the app does, without static
// destructors: the image cache may still be writing its copies on worker threads.
[[noreturn]] void finishChildRun(int loaded, double seconds);

// In the parent: runs "this-program FLAG MODE ROOT <scratch>/MODE-cache" and reads its report; stops the benchmark
// when the child failed or loaded other than `expected` photos.
ChildRun runChild(const std::string& flag, const std::string& mode, const std::string& root,
                  const ScratchFolder& scratch, int expected);

}  // namespace bench
