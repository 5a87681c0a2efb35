#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::detail {

// A permission the system asks the user for once per installation (photo-library access, tracking, notifications).
// While nothing is kept, a request shows the system prompt of its kind (SystemPrompts: answered by the setting
// "prompt-<kind>" or by the automation driver) and keeps the status its answer stands for; later requests, in this
// run or a later one, get the kept status without a prompt. The statuses live in "permissions.json" in the config
// folder, written atomically. Requests made while the prompt waits share its one answer. Safe from any thread.
class KeptPermission {
public:
    struct Choice {
        std::string answer;  // what the prompt offers, e.g. "allow"
        std::string status;  // what is kept when it is chosen, e.g. "authorized"
    };

    KeptPermission(std::string kind, std::string question, std::vector<Choice> choices);

    // The kept status; none while the user has not answered.
    std::optional<std::string> status() const;
    // What the system's Settings page does: keeps `status`, or forgets the answer (none) so that the next request
    // asks again.
    void setStatus(const std::optional<std::string>& status) const;
    // Runs `answered` on a global queue with the kept status, at once when there is one, else once the prompt has
    // been answered (and its status kept).
    void request(std::function<void(const std::string& status)> answered) const;

private:
    std::string kind_;
    std::string question_;
    std::vector<Choice> choices_;
};

}  // namespace platform::detail
