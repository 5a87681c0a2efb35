#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Common/Coordinators/RouterType.h"
#include "Common/Coordinators/StartOption.h"
#include "Common/DI/DependencyContainer.h"
#include "Common/DI/Presentable.h"

// A coordinator owns one flow: it starts the flow's first screen through its router, keeps its child coordinators
// alive and hands control back through its completion. Each concrete coordinator has a marker type that refines this
// one virtually (class MainCoordinatorType : public virtual CoordinatorType {}), and assemblies return it as that.
class CoordinatorType : public virtual Presentable {
public:
    using Completion = std::function<void()>;

    virtual const std::shared_ptr<Resolver>& container() const = 0;
    virtual const std::shared_ptr<RouterType>& router() const = 0;
    virtual const Completion& completion() const = 0;
    virtual void setCompletion(Completion completion) = 0;
    virtual void start() = 0;
    virtual void startWith(std::optional<StartOption> option) = 0;
};
