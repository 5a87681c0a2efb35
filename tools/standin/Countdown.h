#pragma once

#include <string>

namespace standin {

// Whole minutes left, rounded up, so that an order shows at least one minute until it is done.
int minutesLeft(double secondsLeft);
// The remaining time as the waiting screen shows it: "12 min", "1 h", "1 h 5 min".
std::string leftText(int minutes);

}  // namespace standin
