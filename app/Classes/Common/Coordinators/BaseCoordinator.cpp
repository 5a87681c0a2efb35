/*
 * Keeps the list of child coordinators that holds running flows alive. Adding skips duplicates,
 * and removing works from the deepest coordinators upwards.
 */
#include "Common/Coordinators/BaseCoordinator.h"

#include <algorithm>

void BaseCoordinator::addDependency(const std::shared_ptr<CoordinatorType>& coordinator) {
    if (std::find(childCoordinators_.begin(), childCoordinators_.end(), coordinator) != childCoordinators_.end()) {
        return;
    }
    childCoordinators_.push_back(coordinator);
}

void BaseCoordinator::removeDependency(const std::shared_ptr<CoordinatorType>& coordinator) {
    if (childCoordinators_.empty() || !coordinator) return;
    if (const auto child = std::dynamic_pointer_cast<BaseCoordinator>(coordinator);
        child && !child->childCoordinators_.empty()) {
        // A copy, because each removal below erases from the child's own list.
        const auto grandchildren = child->childCoordinators_;
        for (const auto& grandchild : grandchildren) {
            // A coordinator listed as its own child would otherwise recurse without end.
            if (grandchild != coordinator) child->removeDependency(grandchild);
        }
    }
    if (const auto found = std::find(childCoordinators_.begin(), childCoordinators_.end(), coordinator);
        found != childCoordinators_.end()) {
        childCoordinators_.erase(found);
    }
}
