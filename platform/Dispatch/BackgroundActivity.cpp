#include "Dispatch/BackgroundActivity.h"

#include <atomic>

namespace platform::BackgroundActivity {

namespace {
std::atomic<std::size_t> count{0};
}  // namespace

Token::Token() { ++count; }

Token::Token(const Token&) { ++count; }

Token::~Token() { --count; }

std::size_t inFlight() { return count; }

}  // namespace platform::BackgroundActivity
