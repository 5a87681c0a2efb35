#include "Dispatch/Thread.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

// On Linux the first thread of a process has the process's id as its thread id.
bool Thread::isMainThread() { return syscall(SYS_gettid) == getpid(); }

}  // namespace platform
