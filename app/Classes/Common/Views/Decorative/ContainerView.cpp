/*
 * Each override calls UIView first and then makes the same call on the controller's view; without
 * a controller it acts as a plain view.
 */
#include "Common/Views/Decorative/ContainerView.h"

void ContainerView::setNeedsUpdateConstraints() {
    UIView::setNeedsUpdateConstraints();
    if (controller) controller->view()->setNeedsUpdateConstraints();
}

void ContainerView::setNeedsLayout() {
    UIView::setNeedsLayout();
    if (controller) controller->view()->setNeedsLayout();
}

void ContainerView::layoutIfNeeded() {
    UIView::layoutIfNeeded();
    if (controller) controller->view()->layoutIfNeeded();
}
