/*
 * Turns remaining seconds into whole minutes and minutes into display text.
 */
#include "standin/Countdown.h"

#include <algorithm>
#include <cmath>

namespace standin {

// 61 seconds give 2; zero or less gives 1.
int minutesLeft(double secondsLeft) { return std::max(1, static_cast<int>(std::ceil(secondsLeft / 60))); }

std::string leftText(int minutes) {
    if (minutes < 60) return std::to_string(minutes) + " min";
    const std::string hours = std::to_string(minutes / 60) + " h";
    return minutes % 60 == 0 ? hours : hours + " " + std::to_string(minutes % 60) + " min";
}

}  // namespace standin
