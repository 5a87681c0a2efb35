#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Core/Settings.h"

namespace platform {

// The system's permission prompts (photo-library access, tracking, notifications, ...). A prompt has a kind, a text
// and its choices. The setting "prompt-<kind>" answers it at once with the choice it names; without that setting the
// prompt waits until the automation driver answers it. Either way the answer reaches the asker on the main queue.
struct SystemPrompt {
    std::uint64_t identifier;
    std::string kind;
    std::string text;
    std::vector<std::string> choices;
};

namespace SystemPrompts {
// Safe from any thread. A setting that names a choice the prompt does not offer stops the program, naming both.
// `dismissed`, when given, runs in place of `answer` if the prompt is taken away unanswered (dismissAll).
void ask(std::string kind, std::string text, std::vector<std::string> choices,
         std::function<void(const std::string& choice)> answer, std::function<void()> dismissed = nullptr);
// The prompts waiting for an answer, oldest first.
std::vector<SystemPrompt> pending();
// Answers the oldest waiting prompt of that kind; false when none waits or the choice is not one it offers.
bool answer(const std::string& kind, const std::string& choice);
// Takes every waiting prompt away unanswered, as the system does when the app that asked ends; each one's
// `dismissed` runs on the calling thread.
void dismissAll();
}  // namespace SystemPrompts

}  // namespace platform
