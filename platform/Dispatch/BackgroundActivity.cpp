/*
 * Tokens move one process-wide atomic count; a per-thread scope depth tells BlockedWait whether
 * its thread runs counted work.
 */
#include "Dispatch/BackgroundActivity.h"

#include <atomic>

namespace platform::BackgroundActivity {

namespace {
std::atomic<std::size_t> count{0};
thread_local int workScopes = 0;
}  // namespace

Token::Token() { ++count; }

Token::Token(const Token&) { ++count; }

Token::~Token() { --count; }

WorkScope::WorkScope() { ++workScopes; }

WorkScope::~WorkScope() { --workScopes; }

void BlockedWait::suspend() {
    // Outside a work scope the thread has no share in the count, and lowering it would hide
    // someone else's work.
    if (uncounted_ || workScopes == 0) return;
    uncounted_ = true;
    --count;
}

BlockedWait::~BlockedWait() { wake(); }

void BlockedWait::wake() {
    if (!uncounted_) return;
    uncounted_ = false;
    ++count;
}

std::size_t inFlight() { return count; }

}  // namespace platform::BackgroundActivity
