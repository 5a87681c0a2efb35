/*
 * Lets time pass for the driver and waits for conditions, on a manual clock or on a running one.
 * On the manual clock passTime moves the time forward and tells the registered followers;
 * otherwise it runs the main loop until the interval is over. waitFor and waitUntilGone hand a
 * condition and a failure message to waitUntil, which alternates between letting the app work and
 * moving the manual clock. isIdle decides when the app has no more to do at the present time.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "Automation/AutomationDriver.h"
#include "Automation/QueryResolution.h"
#include "Automation/ScreenDump.h"
#include "Dispatch/MainRunLoop.h"
#include "Dispatch/ManualClock.h"
#include "Network/ConnectedRequests.h"

namespace platform {

namespace {
// How long, in real time, a wait on the manual clock lets the app stay busy (a reply on its way, on a loaded machine)
// before it moves the clock anyway: only work that itself waits for the clock and that no server reports as held
// keeps it this long.
constexpr auto busyAllowance = std::chrono::seconds(30);

// Null when the current clock is not a manual one; the callers choose their way of waiting by
// this.
std::shared_ptr<ManualClock> manualClock() { return std::dynamic_pointer_cast<ManualClock>(Clock::current()); }

// Negative intervals become zero; 0.25 s gives 250 ms.
std::chrono::milliseconds milliseconds(double seconds) {
    return std::chrono::milliseconds(std::llround(std::max(0.0, seconds) * 1000));
}

std::string secondsText(double seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g s", seconds);
    return buffer;
}

void layOutWindows() {
    for (const auto& window : UIWindow::allWindows()) window->layoutIfNeeded();
}
}  // namespace

void AutomationDriver::checkInterval(double seconds) {
    // The clocks count nanoseconds in 64 bits (about 292 years): an interval of at most about 31 years keeps
    // converting it and adding it to the present well inside them.
    constexpr double maximumSeconds = 1e9;
    // NaN fails both comparisons and so is refused too.
    if (seconds >= 0 && seconds <= maximumSeconds) return;
    std::ostringstream text;
    text << seconds << " s is not an interval from 0 to " << maximumSeconds << " s";
    throw AutomationError{text.str()};
}

void AutomationDriver::addClockFollower(std::function<void(double seconds)> follower) {
    clockFollowers_.push_back(std::move(follower));
}

void AutomationDriver::setHeldRequests(std::function<std::vector<int>()> clientPorts) {
    heldRequestPorts_ = std::move(clientPorts);
}

bool AutomationDriver::isIdle() const {
    if (!heldRequestPorts_) return MainRunLoop::isIdle();
    const auto held = heldRequestPorts_();
    std::size_t heldOfOurs = 0;
    // Counts the app's connected requests that the server reports as held. With ports 5001 and
    // 5002 connected and 5002 and 7000 held, the count is 1: port 7000 is not among the app's
    // connections.
    for (const int port : connectedRequestPorts()) heldOfOurs += std::ranges::count(held, port) > 0 ? 1 : 0;
    return MainRunLoop::isIdle(heldOfOurs);
}

// False means that the allowance ran out while the app was still busy; the app is settled either
// way.
bool AutomationDriver::letWorkFinish() {
    const bool finished = MainRunLoop::runUntil([this] { return isIdle(); }, busyAllowance);
    settle();
    return finished;
}

void AutomationDriver::advance(double seconds) {
    if (!manualClock()) throw AutomationError{"Moving the clock needs the manual clock (setting \"clock\" = \"manual\")"};
    checkInterval(seconds);
    settle();
    passTime(seconds);
    settle();
}

void AutomationDriver::passTime(double seconds) {
    if (const auto clock = manualClock()) {
        clock->advance(std::max(0.0, seconds));
        // Followers hear of the step after the clock has moved, and not at all for an empty one.
        if (seconds > 0) {
            for (const auto& follower : clockFollowers_) follower(seconds);
        }
        return;
    }
    const DispatchTime until = DispatchTime::now() + seconds;
    // The condition normally ends this; the timeout of twice the interval is a backstop, 600 ms
    // for 0.3 s.
    MainRunLoop::runUntil([&] { return DispatchTime::now() >= until; }, milliseconds(seconds) * 2);
}

void AutomationDriver::waitUntil(const std::function<bool()>& condition, double seconds,
                                 const std::function<std::string()>& failure) {
    checkInterval(seconds);
    settle();
    // Lays out the windows before each check, so the condition judges current positions and sizes.
    const auto laidOutCondition = [&] {
        layOutWindows();
        return condition();
    };
    const auto clock = manualClock();
    if (!clock) {
        if (!MainRunLoop::runUntil(laidOutCondition, milliseconds(seconds))) throw AutomationError{failure()};
        settle();
        return;
    }
    const DispatchTime deadline = clock->now() + seconds;
    for (;;) {
        // Lets the app work at the present time first; the clock moves only once nothing is left
        // to do or the allowance is used up.
        MainRunLoop::runUntil([&] { return laidOutCondition() || isIdle(); }, busyAllowance);
        // Checked again because the loop may have ended on idleness. It comes before the deadline
        // test, so a condition that becomes true exactly at the deadline still counts.
        if (laidOutCondition()) break;
        const DispatchTime now = clock->now();
        if (now >= deadline) throw AutomationError{failure()};
        const auto next = clock->nextDeadline();
        // Jumps to the next timer but not past the deadline. At 2 s with a deadline of 5 s, a
        // timer at 3 s gives a step of 1 s; a timer at 8 s, or none, gives 3 s. max keeps the step
        // from being negative when a timer is overdue.
        passTime((next && *next < deadline ? std::max(*next, now) : deadline) - now);
    }
    settle();
}

void AutomationDriver::waitFor(const ElementQuery& query, double seconds) {
    waitUntil(
        [&] {
            const auto view = find(query);
            return view && !detail::isConcealed(*view);
        },
        seconds,
        [&] {
            // Resolves the query afresh to tell an element that exists but is hidden from one that
            // was not found.
            const auto [view, failure] = detail::resolve(query, window());
            return "'" + query.text() + "' did not appear within " + secondsText(seconds) + ": " +
                   (view ? detail::describe(*view) + " is hidden; " + detail::screenSummary(window()) : failure);
        });
}

void AutomationDriver::waitUntilGone(const ElementQuery& query, double seconds) {
    waitUntil(
        [&] {
            const auto view = find(query);
            return !view || detail::isConcealed(*view);
        },
        seconds,
        [&] {
            const auto view = find(query);
            // This second lookup may find nothing, hence the placeholder.
            return "'" + query.text() + "' (" + (view ? detail::describe(*view) : std::string("?")) +
                   ") is still shown after " + secondsText(seconds) + "; " + detail::screenSummary(window());
        });
}

}  // namespace platform
