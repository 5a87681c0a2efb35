/*
 * Keeps one status per permission kind in a JSON file and shows a prompt when none is kept. A
 * request either gets the kept status or joins the waiting list of its kind, and the first to join
 * puts up the prompt. The answer is stored and the list emptied under one lock, then every waiting
 * handler is called on a global queue. A dismissed prompt drops the list and stores nothing.
 */
#include "Privacy/KeptPermission.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <utility>

#include "Core/DataFolders.h"
#include "Core/FatalError.h"
#include "Core/Log.h"
#include "Dispatch/DispatchQueue.h"
#include "Foundation/AtomicFile.h"
#include "Foundation/JSONReading.h"
#include "UIKit/SystemPrompt.h"

namespace platform::detail {
namespace {

using Handler = std::function<void(const std::string&)>;

// One lock for the file and for the requests that wait for a prompt, shared by every permission kind.
struct Shared {
    std::mutex mutex;
    // Handlers by kind. An entry here means that a prompt for the kind is up or about to be asked
    // for, so it has to be erased when the prompt ends.
    std::map<std::string, std::vector<Handler>> waiting;
};

Shared& shared() {
    static Shared state;
    return state;
}

std::filesystem::path keptFile() { return DataFolders::config() / "permissions.json"; }

// The kept statuses by kind; a file that cannot be used is moved aside and counts as no answers at all.
nlohmann::json readKept() {
    const auto path = keptFile();
    try {
        const auto text = readFile(path);
        // No file yet is the normal first run, so it gives no warning.
        if (!text) return nlohmann::json::object();
        auto kept = readJSON(*text);
        // Thrown so that bad JSON takes the same path as a failed read: move aside, warn, start
        // empty.
        if (const auto* reason = std::get_if<std::string>(&kept)) throw std::runtime_error("not JSON: " + *reason);
        if (auto& object = std::get<nlohmann::json>(kept); object.is_object()) return std::move(object);
        throw std::runtime_error("not a JSON object");
    } catch (const std::exception& error) {
        std::string warning = "The permissions in " + path.string() + " could not be used (" + error.what() + ")";
        try {
            warning += "; the file was kept as " + moveAside(path).string();
        } catch (const FileError& moveError) {
            // Failing to move the file does not stop the caller; it just adds to the warning.
            warning += std::string("; and: ") + moveError.what();
        }
        Console::warning(warning);
        return nlohmann::json::object();
    }
}

// A failed write is logged and not passed on, so the requests waiting for an answer still receive
// it, though a later request may have to ask again.
void writeKept(const nlohmann::json& kept) {
    const auto file = keptFile();
    // Writes cut short by a killed process; this process writes the file under the shared lock alone.
    removeAbandonedTemporaries(file.parent_path(), [&](std::string_view name) { return name == file.filename(); });
    try {
        writeFileAtomically(file, kept.dump(2) + "\n");
    } catch (const FileError& error) {
        Console::warning(std::string("A permission could not be kept: ") + error.what());
    }
}

// An entry that is not a string counts as no answer. The caller must hold the shared lock.
std::optional<std::string> keptStatus(const std::string& kind) {
    const auto kept = readKept();
    const auto entry = kept.find(kind);
    if (entry == kept.end() || !entry->is_string()) return std::nullopt;
    return entry->get<std::string>();
}

// Reads, changes and rewrites the whole file so that the other kinds survive. The caller must hold
// the shared lock throughout, or two writers could lose each other's change.
void keep(const std::string& kind, const std::optional<std::string>& status) {
    auto kept = readKept();
    if (status) {
        kept[kind] = *status;
    } else {
        kept.erase(kind);
    }
    writeKept(kept);
}

// Each handler gets its own task and its own copy of the status, so none runs on the caller's
// stack or under the caller's lock.
void deliver(std::vector<Handler> handlers, const std::string& status) {
    for (auto& handler : handlers) {
        DispatchQueue::global().async([handler = std::move(handler), status] { handler(status); });
    }
}

}  // namespace

KeptPermission::KeptPermission(std::string kind, std::string question, std::vector<Choice> choices)
    : kind_(std::move(kind)), question_(std::move(question)), choices_(std::move(choices)) {}

std::optional<std::string> KeptPermission::status() const {
    std::lock_guard lock(shared().mutex);
    return keptStatus(kind_);
}

void KeptPermission::setStatus(const std::optional<std::string>& status) const {
    std::lock_guard lock(shared().mutex);
    keep(kind_, status);
}

void KeptPermission::request(std::function<void(const std::string& status)> answered) const {
    {
        std::unique_lock lock(shared().mutex);
        if (const auto kept = keptStatus(kind_)) {
            lock.unlock();
            deliver({std::move(answered)}, *kept);
            return;
        }
        auto& waiting = shared().waiting[kind_];
        waiting.push_back(std::move(answered));
        // The prompt is already up; its answer reaches this request too.
        if (waiting.size() > 1) return;
    }
    std::vector<std::string> answers;
    for (const auto& choice : choices_) answers.push_back(choice.answer);
    // Copies the kind and the choices instead of capturing this, so the prompt can outlive the
    // KeptPermission that asked.
    auto onAnswer = [kind = kind_, choices = choices_](const std::string& answer) {
        const auto chosen = std::find_if(choices.begin(), choices.end(),
                                         [&](const Choice& choice) { return choice.answer == answer; });
        if (chosen == choices.end()) fatalError("The " + kind + " prompt was answered with '" + answer + "'");
        std::vector<Handler> handlers;
        {
            // Storing the status and taking the list under one lock leaves no gap: a request
            // arriving meanwhile either is on the list or finds the kept status.
            std::lock_guard lock(shared().mutex);
            keep(kind, chosen->status);
            handlers = std::move(shared().waiting[kind]);
            shared().waiting.erase(kind);
        }
        deliver(std::move(handlers), chosen->status);
    };
    // The app that asked has gone: its requests go with it, and a later request asks again.
    auto onDismissed = [kind = kind_] {
        std::lock_guard lock(shared().mutex);
        shared().waiting.erase(kind);
    };
    // Called after the lock is released, because both callbacks take the same mutex, which cannot
    // be locked twice by one thread.
    SystemPrompts::ask(kind_, question_, std::move(answers), std::move(onAnswer), std::move(onDismissed));
}

}  // namespace platform::detail
