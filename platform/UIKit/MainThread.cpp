/*
 * Guards main-thread-only operations: a call from another thread ends in fatalError, naming the
 * operation.
 */
#include "UIKit/MainThread.h"

#include <string>

#include "Core/FatalError.h"
#include "Dispatch/Thread.h"

void platform::detail::requireMainThread(const char* operation) {
    if (!platform::Thread::isMainThread())
        fatalError(std::string(operation) + " must be used from the main thread only");
}
