#pragma once

// The marker that the modules' output protocols refine.
class ModuleOutput {
public:
    virtual ~ModuleOutput() = default;
};
