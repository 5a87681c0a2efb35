#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

// A KeptPermission whose statuses are the values of an enumeration, each kept under its name; `undetermined` is
// the one kept as no answer at all. A kept text that names no status (an edited file) counts as undetermined.
template <class Status>
class KeptStatusPermission {
public:
    struct Named {
        Status status;
        std::string_view name;
    };

    // `choices` pair each answer the prompt offers with the status it grants.
    KeptStatusPermission(std::string kind, std::string question, std::vector<std::pair<std::string, Status>> choices,
                         std::vector<Named> names, Status undetermined)
        : names_(std::move(names)), undetermined_(undetermined),
          permission_(std::move(kind), std::move(question), promptChoices(choices)) {}

    Status status() const { return named(names_, undetermined_, permission_.status()); }
    void setStatus(Status status) const { permission_.setStatus(nameOf(status)); }
    void request(std::function<void(Status)> answered) const {
        permission_.request([names = names_, undetermined = undetermined_,
                             answered = std::move(answered)](const std::string& status) {
            if (answered) answered(named(names, undetermined, status));
        });
    }

private:
    std::vector<KeptPermission::Choice> promptChoices(const std::vector<std::pair<std::string, Status>>& choices) {
        std::vector<KeptPermission::Choice> result;
        for (const auto& [answer, status] : choices) result.push_back({answer, *nameOf(status)});
        return result;
    }
    std::optional<std::string> nameOf(Status status) const {
        for (const auto& entry : names_) {
            if (entry.status == status) return std::string(entry.name);
        }
        return std::nullopt;
    }
    static Status named(const std::vector<Named>& names, Status undetermined, const std::optional<std::string>& name) {
        for (const auto& entry : names) {
            if (name == entry.name) return entry.status;
        }
        return undetermined;
    }

    // Declared before permission_, which is made from them.
    std::vector<Named> names_;
    Status undetermined_;
    KeptPermission permission_;
};

}  // namespace platform::detail
