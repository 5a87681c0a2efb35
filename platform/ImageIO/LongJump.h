#pragma once

#include <csetjmp>

namespace platform::detail {

// libjpeg and libpng report errors by a long jump out of the failing call. This runs `body` with `jump` as the
// landing point and tells whether it finished (true) or was jumped out of (false). The jump only crosses the body's
// own frame and the libraries' C frames, so `body` must keep no object with a destructor alive across a library call;
// everything it fills lives in its caller, which is never jumped over.
template <class Body>
bool finishesWithoutLongJump(std::jmp_buf& jump, Body&& body) {
    if (setjmp(jump) != 0) return false;
    body();
    return true;
}

}  // namespace platform::detail
