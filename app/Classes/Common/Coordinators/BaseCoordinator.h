#pragma once

#include <memory>
#include <vector>

#include "Common/Coordinators/CoordinatorType.h"

// The base of every coordinator. Children are held strongly while they are listed; screens refer to their
// coordinator only weakly, so removing a child ends its flow's objects.
class BaseCoordinator : public virtual CoordinatorType, public std::enable_shared_from_this<BaseCoordinator> {
public:
    BaseCoordinator(std::shared_ptr<Resolver> resolver, std::shared_ptr<RouterType> flowRouter)
        : container_(std::move(resolver)), router_(std::move(flowRouter)) {}

    const std::shared_ptr<Resolver>& container() const override { return container_; }
    const std::shared_ptr<RouterType>& router() const override { return router_; }
    const Completion& completion() const override { return completion_; }
    void setCompletion(Completion completion) override { completion_ = std::move(completion); }

    // Starts without an option.
    void start() override { startWith(std::nullopt); }
    // Does nothing here; flows override this or start.
    void startWith(std::optional<StartOption>) override {}

    // Adds the child unless that very coordinator is already listed.
    virtual void addDependency(const std::shared_ptr<CoordinatorType>& coordinator);
    // Removes the child, after emptying its own subtree depth first; a coordinator that is not a child changes
    // nothing.
    virtual void removeDependency(const std::shared_ptr<CoordinatorType>& coordinator);

    std::shared_ptr<UIViewController> toPresent() const override { return router_->toPresent(); }

    const std::vector<std::shared_ptr<CoordinatorType>>& childCoordinators() const { return childCoordinators_; }

private:
    Completion completion_;
    std::shared_ptr<Resolver> container_;
    std::shared_ptr<RouterType> router_;
    std::vector<std::shared_ptr<CoordinatorType>> childCoordinators_;
};
