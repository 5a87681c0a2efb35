/*
 * Holds questions to the user in one mutex-guarded list until they are answered or taken away. A
 * question whose kind has a setting is resolved at once and never enters the list; the others are
 * appended and wait. Entries leave the list under the lock, but callbacks run after it is
 * released: answers through the main queue, dismissals directly.
 */
#include "UIKit/SystemPrompt.h"

#include <algorithm>
#include <mutex>

#include "Core/FatalError.h"
#include "Dispatch/DispatchQueue.h"

namespace platform {

namespace {
struct Waiting {
    SystemPrompt prompt;
    std::function<void(const std::string&)> answer;
    std::function<void()> dismissed;
};

struct State {
    std::mutex mutex;
    std::vector<Waiting> waiting;
    std::uint64_t nextIdentifier = 1;
};

State& state() {
    static State shared;
    return shared;
}

// Queues even when the caller is already on the main queue, so the asker's callback never runs
// inside ask or answer. An empty callback is skipped.
void deliver(std::function<void(const std::string&)> answer, std::string choice) {
    DispatchQueue::main().async([answer = std::move(answer), choice = std::move(choice)] {
        if (answer) answer(choice);
    });
}
}  // namespace

namespace SystemPrompts {

void ask(std::string kind, std::string text, std::vector<std::string> choices,
         std::function<void(const std::string& choice)> answer, std::function<void()> dismissed) {
    if (const auto preset = Settings::shared().explicitValue("prompt-" + kind)) {
        if (std::find(choices.begin(), choices.end(), *preset) == choices.end()) {
            fatalError("Setting \"prompt-" + kind + "\" is '" + *preset + "', which the " + kind +
                       " prompt does not offer");
        }
        deliver(std::move(answer), *preset);
        return;
    }
    auto& shared = state();
    std::lock_guard lock(shared.mutex);
    shared.waiting.push_back({{shared.nextIdentifier++, std::move(kind), std::move(text), std::move(choices)},
                              std::move(answer), std::move(dismissed)});
}

std::vector<SystemPrompt> pending() {
    auto& shared = state();
    std::lock_guard lock(shared.mutex);
    std::vector<SystemPrompt> prompts;
    for (const auto& waiting : shared.waiting) prompts.push_back(waiting.prompt);
    return prompts;
}

bool answer(const std::string& kind, const std::string& choice) {
    std::function<void(const std::string&)> answer;
    {
        auto& shared = state();
        std::lock_guard lock(shared.mutex);
        const auto found = std::find_if(shared.waiting.begin(), shared.waiting.end(),
                                        [&](const Waiting& waiting) { return waiting.prompt.kind == kind; });
        if (found == shared.waiting.end()) return false;
        const auto& offered = found->prompt.choices;
        if (std::find(offered.begin(), offered.end(), choice) == offered.end()) return false;
        // Moved out first because erase destroys the entry. A choice that is not offered has
        // already returned above, which leaves the prompt waiting.
        answer = std::move(found->answer);
        shared.waiting.erase(found);
    }
    deliver(std::move(answer), choice);
    return true;
}

void dismissAll() {
    std::vector<Waiting> dismissed;
    {
        auto& shared = state();
        std::lock_guard lock(shared.mutex);
        // The swap empties the list in one step, so a dismissed callback can call ask or pending
        // without blocking on the mutex, and a prompt it adds stays waiting.
        dismissed.swap(shared.waiting);
    }
    for (const auto& prompt : dismissed) {
        if (prompt.dismissed) prompt.dismissed();
    }
}

}  // namespace SystemPrompts

}  // namespace platform
