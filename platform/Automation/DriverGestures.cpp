/*
 * Plays taps, drags, swipes and scrolling by handing events straight to views and gesture
 * recognizers. A query is resolved to a view, a point in it is converted to window coordinates,
 * and a hit test finds the view under the finger; from there the gesture climbs the superviews
 * until something takes it. Swipes go through drag, and drag and scrollTo share dragView. The back
 * swipe is different: it searches the view controllers and asks a navigation controller to pop.
 */
#include <algorithm>
#include <cmath>

#include "Automation/AutomationDriver.h"
#include "Automation/ListCells.h"
#include "Automation/QueryResolution.h"
#include "Automation/ScreenDump.h"

namespace platform {

using platform::detail::describe;

namespace {
// Rounds to whole points for messages: (10.5, 3.2) reads "(11 3)".
std::string point(CGPoint at) {
    return "(" + std::to_string(std::lround(at.x)) + " " + std::to_string(std::lround(at.y)) + ")";
}

// The view under the finger at `inWindow`, which must be the element or lie inside it (a label takes no touches, so
// a touch on it reaches what lies under it, an ancestor); anything else covers the element.
std::shared_ptr<UIView> touched(const std::shared_ptr<UIWindow>& window, const std::shared_ptr<UIView>& element,
                                const std::string& query, CGPoint inWindow) {
    const auto hit = window->hitTest(inWindow);
    if (!hit) throw AutomationError{"'" + query + "' (" + describe(*element) + ") takes no touches at " + point(inWindow)};
    // Kinship in either direction is accepted; a view from another branch, such as an overlay
    // beside the element, is refused.
    if (!hit->isDescendantOf(*element) && !element->isDescendantOf(*hit)) {
        throw AutomationError{"'" + query + "' (" + describe(*element) + ") is covered at " + point(inWindow) + " by " +
                              describe(*hit)};
    }
    return hit;
}

// The list whose row the query names (the query up to that step, without the row) and the row.
std::optional<std::pair<ElementQuery, IndexPath>> rowStep(const ElementQuery& query) {
    std::string text;
    for (auto step : query.steps()) {
        const auto row = step.cell;
        step.cell.reset();
        text += (text.empty() ? "" : std::string(ElementQuery::separator)) + ElementQuery::text(step);
        if (row) return std::make_pair(ElementQuery(text), *row);
    }
    return std::nullopt;
}

// The search starts at the superview, so a scroll view passed in is not its own answer.
std::shared_ptr<UIScrollView> enclosingScrollView(const std::shared_ptr<UIView>& view) {
    for (auto current = view->superview(); current; current = current->superview()) {
        if (auto scrollView = std::dynamic_pointer_cast<UIScrollView>(current)) return scrollView;
    }
    return nullptr;
}
}  // namespace

void AutomationDriver::tap(const ElementQuery& query, std::optional<CGPoint> at) {
    settle();
    const auto view = require(query);
    // `at` is in the element's own coordinates and defaults to its centre; converting to nullptr
    // gives window coordinates, which the hit test needs.
    const CGPoint inWindow = view->convert(at.value_or(view->bounds().center()), nullptr);
    deliverTap(touched(window(), view, query.text(), inWindow), inWindow);
}

// Offers the tap to the hit view first and then to each ancestor. On one view, an enabled tap
// recognizer goes before handleTap, and the first taker ends the walk, so one tap triggers one
// handler.
void AutomationDriver::deliverTap(const std::shared_ptr<UIView>& hit, CGPoint point) {
    for (auto view = hit; view; view = view->superview()) {
        for (const auto& recognizer : view->gestureRecognizers()) {
            if (std::dynamic_pointer_cast<UITapGestureRecognizer>(recognizer) && recognizer->isEnabled()) {
                recognizer->deliver(UIGestureRecognizerState::ended, point);
                settle();
                return;
            }
        }
        if (view->handleTap(point)) {
            settle();
            return;
        }
    }
    // Nothing on the way up took the tap, so the hit view gets it as a plain touch that begins and
    // ends at the same point.
    const UITouches touches{std::make_shared<UITouch>(hit, point)};
    hit->touchesBegan(touches, nullptr);
    hit->touchesEnded(touches, nullptr);
    settle();
}

void AutomationDriver::drag(const ElementQuery& query, CGPoint from, CGPoint to, double seconds, int moves) {
    checkInterval(seconds);
    settle();
    const auto view = require(query);
    // Both ends are converted before anything moves, so the finger's path stays fixed in the
    // window even if the drag scrolls the element away.
    dragView(view, query.text(), view->convert(from, nullptr), view->convert(to, nullptr), seconds, moves);
}

void AutomationDriver::dragView(const std::shared_ptr<UIView>& view, const std::string& query, CGPoint start,
                                CGPoint end, double seconds, int moves) {
    // At least one step, because `steps` is a divisor below; zero or negative `moves` count as
    // one.
    const int steps = std::max(1, moves);
    const auto hit = touched(window(), view, query, start);
    // The finger's place after a step, on a straight line: from x = 100 to x = 40 in 3 steps it is
    // 80, 60 and 40. Step 0 is the start.
    const auto at = [&](int step) {
        const double t = static_cast<double>(step) / steps;
        return CGPoint{start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t};
    };
    for (auto current = hit; current; current = current->superview()) {
        for (const auto& recognizer : current->gestureRecognizers()) {
            // The innermost taker wins, and on one view an enabled pan recognizer goes before
            // scrolling. Time passes before each move, so the recognizer sees a drag that lasts
            // `seconds` in total.
            if (!std::dynamic_pointer_cast<UIPanGestureRecognizer>(recognizer) || !recognizer->isEnabled()) continue;
            recognizer->deliver(UIGestureRecognizerState::began, start);
            for (int step = 1; step <= steps; ++step) {
                passTime(seconds / steps);
                recognizer->deliver(UIGestureRecognizerState::changed, at(step));
            }
            recognizer->deliver(UIGestureRecognizerState::ended, end);
            settle();
            return;
        }
        if (const auto scrollView = std::dynamic_pointer_cast<UIScrollView>(current);
            scrollView && scrollView->isScrollEnabled()) {
            for (int step = 1; step <= steps; ++step) {
                passTime(seconds / steps);
                // Passes on the finger's movement since the previous step, not the total; the
                // parts add up to the whole drag.
                scrollView->scrollBy(at(step) - at(step - 1));
                settle();
            }
            // Reports the lifted finger once the last move is done, and settles again for whatever
            // that sets off.
            scrollView->endDragging();
            settle();
            return;
        }
    }
    throw AutomationError{"Nothing under '" + query + "' (" + describe(*view) + ") responds to a drag"};
}

void AutomationDriver::swipe(const ElementQuery& query, SwipeDirection direction) {
    settle();
    const CGRect bounds = require(query)->bounds();
    const CGPoint centre = bounds.center();
    // Across 60% of the element, quickly: far enough that a pager turns to the next page.
    const CGFloat dx = bounds.width() * 0.3;
    const CGFloat dy = bounds.height() * 0.3;
    const auto [from, to] = [&]() -> std::pair<CGPoint, CGPoint> {
        // The direction is that of the finger, so a swipe left starts on the right.
        switch (direction) {
        case SwipeDirection::left: return {{centre.x + dx, centre.y}, {centre.x - dx, centre.y}};
        case SwipeDirection::right: return {{centre.x - dx, centre.y}, {centre.x + dx, centre.y}};
        case SwipeDirection::up: return {{centre.x, centre.y + dy}, {centre.x, centre.y - dy}};
        case SwipeDirection::down: return {{centre.x, centre.y - dy}, {centre.x, centre.y + dy}};
        }
        return {centre, centre};
    }();
    drag(query, from, to, 0.15);
}

void AutomationDriver::swipeBack() {
    settle();
    std::shared_ptr<UINavigationController> innermost;
    auto controller = window()->rootViewController();
    while (controller && controller->presentedViewController()) controller = controller->presentedViewController();
    while (controller) {
        // A navigation controller with a single entry has nothing to pop. Each match replaces the
        // one before it, so the deepest on the path wins.
        if (const auto navigation = std::dynamic_pointer_cast<UINavigationController>(controller);
            navigation && navigation->viewControllers().size() > 1) {
            innermost = navigation;
        }
        std::shared_ptr<UIViewController> next;
        for (const auto& child : controller->children()) {
            // isViewLoaded comes first because in UIKit asking for the view would load it. Among
            // several showing children the last one is followed.
            if (child->isViewLoaded() && !detail::isConcealed(*child->view())) next = child;
        }
        controller = next;
    }
    if (!innermost) throw AutomationError{"Nothing on screen can be swiped back; " + detail::screenSummary(window())};
    innermost->performInteractivePop();
    settle();
}

void AutomationDriver::scrollTo(const ElementQuery& query) {
    settle();
    // Uses find and accepts a null result, since a row may have no view until the list is scrolled
    // near it.
    const auto onScreen = [&] {
        const auto view = find(query);
        return view && detail::isOnScreen(*view);
    };
    if (onScreen()) return;

    // The list whose row the query names, else the scroll view around the element, else the one the query starts at.
    std::shared_ptr<UIScrollView> scrollView;
    std::optional<IndexPath> wantedRow;
    if (const auto row = rowStep(query)) {
        wantedRow = row->second;
        scrollView = std::dynamic_pointer_cast<UIScrollView>(requireList(row->first));
    } else if (const auto view = find(query)) {
        scrollView = enclosingScrollView(view);
    } else {
        scrollView = std::dynamic_pointer_cast<UIScrollView>(find(query.steps().front().name));
    }
    if (!scrollView) {
        throw AutomationError{"No scroll view to scroll to '" + query.text() + "'; " + detail::screenSummary(window())};
    }

    // Content no taller than the view is taken to scroll sideways.
    const bool vertical = scrollView->contentSize().height > scrollView->bounds().height();
    bool forward = true;
    if (wantedRow) {
        const auto shown = detail::ListCells::of(scrollView)->visible();
        // Goes ahead when the wanted row comes after the last visible one, otherwise back. This
        // only picks the end to try first; the second pass covers the other.
        forward = shown.empty() || *wantedRow > shown.back().first;
    }
    // One drag moves the content by 70% of the visible length; the finger goes the other way.
    const auto dragOnce = [&](bool ahead) {
        const CGRect bounds = scrollView->bounds();
        // In a list 400 high the finger starts 140 below the centre and ends 140 above it, moving
        // 280. That is less than a full view, so successive positions overlap and no row is jumped
        // over. Going back flips the sign.
        const CGFloat half = (ahead ? 0.35 : -0.35) * (vertical ? bounds.height() : bounds.width());
        const CGPoint move = vertical ? CGPoint{0, half} : CGPoint{half, 0};
        const CGPoint centre = scrollView->convert(bounds.center(), nullptr);
        const CGPoint before = scrollView->contentOffset();
        dragView(scrollView, query.text(), centre + move, centre - move, 0.3);
        // An unchanged offset means that the end is reached, which stops the current pass.
        return scrollView->contentOffset() != before;
    };
    for (int pass = 0; pass < 2; ++pass, forward = !forward) {
        // Checks for the element before each drag, so scrolling stops as soon as it shows.
        while (!onScreen() && dragOnce(forward)) {
        }
        if (onScreen()) return;
    }
    std::string shown = detail::summary(scrollView);
    // A list adds its visible rows to the message; other scroll views give only their summary.
    if (const auto list = detail::ListCells::of(scrollView)) shown = list->describeVisible() + "; it shows " + shown;
    throw AutomationError{"'" + query.text() + "' did not come on screen while scrolling " + describe(*scrollView) +
                          " to both ends; " + shown};
}

}  // namespace platform
