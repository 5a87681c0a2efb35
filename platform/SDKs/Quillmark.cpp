/*
 * Validates configurations, records each start, and then reports success to the configuration's
 * delegate through the main queue. The record is therefore complete before the delegate hears of
 * the session.
 */
#include "SDKs/Quillmark.h"

#include <algorithm>
#include <cctype>

#include "Dispatch/DispatchQueue.h"
#include "SDKs/Recorder.h"

using platform::QuillmarkRecord;
using platform::detail::recorderOf;

std::shared_ptr<QMConfig> QMConfig::make(std::string appToken, std::string environment) {
    const bool tokenValid = appToken.size() == 12 && std::all_of(appToken.begin(), appToken.end(), [](char c) {
                                return std::isalnum(static_cast<unsigned char>(c)) != 0;
                            });
    if (!tokenValid || (environment != QMEnvironmentSandbox && environment != QMEnvironmentProduction)) {
        return nullptr;
    }
    return std::make_shared<QMConfig>(std::move(appToken), std::move(environment));
}

void Quillmark::appDidLaunch(const std::shared_ptr<QMConfig>& config) {
    if (!config) return;
    // Taken once, so that the recorded flag and the callback below concern the same object even if
    // the configuration's delegate changes meanwhile.
    const auto delegate = config->delegate();
    recorderOf<QuillmarkRecord>().update("Quillmark::appDidLaunch", [&](QuillmarkRecord& record) {
        ++record.starts;
        record.appToken = config->appToken();
        record.environment = config->environment();
        record.delegateSet = delegate != nullptr;
    });
    if (!delegate) return;
    // The queued block holds the delegate weakly and locks it only when it runs, so a delegate
    // released in between is not kept alive and hears nothing.
    DispatchQueue::main().async([weakDelegate = std::weak_ptr(delegate)] {
        if (const auto listener = weakDelegate.lock()) {
            listener->quillmarkSessionTrackingSucceeded({"The session was recorded on the device", std::nullopt});
        }
    });
}

QuillmarkRecord Quillmark::recorded() { return recorderOf<QuillmarkRecord>().snapshot(); }
