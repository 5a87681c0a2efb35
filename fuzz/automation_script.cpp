// Automation scripts as a person writes them: any text runs line by line against a small screen (a button, a
// label, a text view, on the stopped clock) and either succeeds or stops at its first failing line with a message.
// Screenshot lines are left out, since they write files wherever the line says.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "Automation/AutomationScript.h"
#include "Automation/UIApplicationMain.h"
#include "TestSupport/ManualClockScope.h"

namespace {

class ScriptedController : public UIViewController {
    NS_RUNTIME_NAME("Orvelle.ScriptedController")
    void viewDidLoad() override {
        auto button = UIButton::make({20, 100, 200, 44});
        button->setAccessibilityIdentifier("start");
        button->setTitle("Start", UIControl::State::normal);
        auto label = UILabel::make({20, 200, 200, 20});
        label->setAccessibilityIdentifier("done");
        label->setText("Ready");
        button->onTap([label] { UIView::animate(2, [label] { label->setAlpha(0.5); }); });
        auto textView = std::make_shared<UITextView>(CGRect(20, 300, 300, 100));
        textView->setAccessibilityIdentifier("note");
        view()->addSubview(button);
        view()->addSubview(label);
        view()->addSubview(textView);
    }
};

std::string withoutScreenshots(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (platform::commandName(line).first != "screenshot") kept.append(line).append("\n");
    }
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const test_support::ManualClockScope clock;
    const auto window = std::make_shared<UIWindow>();
    window->setRootViewController(std::make_shared<ScriptedController>());
    window->makeKeyAndVisible();
    platform::AutomationDriver driver;
    std::istringstream script(withoutScreenshots(std::string_view(reinterpret_cast<const char*>(data), size)));
    std::ostringstream out;
    std::ostringstream errors;
    platform::AutomationScript::run(script, driver, out, errors);
    return 0;
}
