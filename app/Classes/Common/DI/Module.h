#pragma once

#include <memory>

#include "Common/DI/Presentable.h"

// What a module assembly builds: the module's view controller, and its presenter seen as the module's input and as
// its output.
template <class InputType, class OutputType>
class Module final : public virtual Presentable {
public:
    using Input = InputType;
    using Output = OutputType;

    Module(std::shared_ptr<UIViewController> controller, std::shared_ptr<Input> presenterAsInput,
           std::shared_ptr<Output> presenterAsOutput)
        : view(std::move(controller)), input(std::move(presenterAsInput)), output(std::move(presenterAsOutput)) {}

    std::shared_ptr<UIViewController> toPresent() const override { return view; }

    std::shared_ptr<UIViewController> view;
    std::shared_ptr<Input> input;
    std::shared_ptr<Output> output;
};
