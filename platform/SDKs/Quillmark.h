#pragma once

#include <memory>
#include <optional>
#include <string>

// Quillmark, the first attribution SDK, as a stand-in: it keeps what it was told and sends nothing.

inline const std::string QMEnvironmentSandbox = "sandbox";
inline const std::string QMEnvironmentProduction = "production";

// What a tracking callback reports.
struct QMTrackingResult {
    std::string message;
    std::optional<std::string> eventToken;  // for event results
};

// The tracking-result callbacks; each does nothing unless overridden. They arrive on the main queue.
class QuillmarkDelegate {
public:
    virtual ~QuillmarkDelegate() = default;
    virtual void quillmarkSessionTrackingSucceeded(const QMTrackingResult&) {}
    virtual void quillmarkSessionTrackingFailed(const QMTrackingResult&) {}
    virtual void quillmarkEventTrackingSucceeded(const QMTrackingResult&) {}
    virtual void quillmarkEventTrackingFailed(const QMTrackingResult&) {}
};

class QMConfig {
public:
    // None unless the app token is 12 letters or digits and the environment is sandbox or production.
    static std::shared_ptr<QMConfig> make(std::string appToken, std::string environment);

    const std::string& appToken() const { return appToken_; }
    const std::string& environment() const { return environment_; }
    std::shared_ptr<QuillmarkDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<QuillmarkDelegate>& delegate) { delegate_ = delegate; }

    QMConfig(std::string appToken, std::string environment)
        : appToken_(std::move(appToken)), environment_(std::move(environment)) {}

private:
    std::string appToken_;
    std::string environment_;
    std::weak_ptr<QuillmarkDelegate> delegate_;
};

namespace platform {

struct QuillmarkRecord {
    int starts = 0;
    std::optional<std::string> appToken;     // of the last start
    std::optional<std::string> environment;  // of the last start
    bool delegateSet = false;                // the last start's configuration had a delegate
};

}  // namespace platform

class Quillmark {
public:
    // Starts tracking with the configuration: the session is recorded here instead of being sent, and the
    // configuration's delegate, held weakly, hears on the main queue that the session tracking succeeded.
    static void appDidLaunch(const std::shared_ptr<QMConfig>& config);

    static platform::QuillmarkRecord recorded();
};
