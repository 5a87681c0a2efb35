/*
 * Gives UIKit tests a manual clock, a window and a log that records appearance callbacks in order.
 * A test shows a root controller, which drains the main run loop, then takes the log to see what
 * happened since the last time it was taken. Controllers made by one fixture share a single
 * vector, so the order between controllers can be checked as well as the order within one.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Dispatch/MainRunLoop.h"
#include "TestSupport/ManualClockScope.h"
#include "UIKit/UIKit.h"

// A controller that writes its appearance callbacks into a shared log as "Name.callback".
class LoggingController : public UIViewController {
    NS_RUNTIME_NAME("LoggingController")
    LoggingController(std::string name, std::shared_ptr<std::vector<std::string>> log)
        : name_(std::move(name)), log_(std::move(log)) {}

    void viewDidLoad() override { log_->push_back(name_ + ".didLoad"); }
    void viewWillAppear(bool) override { log_->push_back(name_ + ".willAppear"); }
    void viewDidAppear(bool) override { log_->push_back(name_ + ".didAppear"); }
    void viewWillDisappear(bool) override { log_->push_back(name_ + ".willDisappear"); }
    void viewDidDisappear(bool) override { log_->push_back(name_ + ".didDisappear"); }

private:
    std::string name_;
    std::shared_ptr<std::vector<std::string>> log_;
};

// A manual clock and a visible key window.
class UIKitTest : public ::testing::Test {
protected:
    // Declared first, so it is constructed before the other members of the fixture and destroyed
    // after them.
    test_support::ManualClockScope clock;
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>();
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();

    std::shared_ptr<LoggingController> controller(const std::string& name) {
        return std::make_shared<LoggingController>(name, log);
    }
    void show(const std::shared_ptr<UIViewController>& root) {
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        settle();
    }
    // Empties the shared vector in place rather than replacing it, because the controllers hold
    // pointers to that same vector.
    std::vector<std::string> takeLog() {
        auto entries = *log;
        log->clear();
        return entries;
    }
    static void settle() { platform::MainRunLoop::drain(); }
};
