/*
 * Base fixture whose subclasses hand a root controller to show(), after which the driver acts on
 * that window while time stands still until a command advances it.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Automation/AutomationDriver.h"
#include "TestSupport/FailureOf.h"
#include "TestSupport/ManualClockScope.h"

// A driver over a key window, on the manual clock.
class DriverTest : public ::testing::Test {
protected:
    void show(const std::shared_ptr<UIViewController>& root) {
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }

    static std::string failureOf(const std::function<void()>& command) {
        return test_support::failureOf<platform::AutomationError>(command);
    }

    // Declared first, so it is constructed before the window and the driver and destroyed after
    // them.
    test_support::ManualClockScope clock;
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>();
    platform::AutomationDriver driver;
};
