#include "SDKs/Fernlink.h"

#include "Foundation/UUID.h"
#include "SDKs/Recorder.h"

using platform::FernlinkRecord;

namespace {
platform::detail::Recorder<FernlinkRecord>& recorder() {
    static platform::detail::Recorder<FernlinkRecord> shared;
    return shared;
}
}  // namespace

FLTracker& FLTracker::shared() {
    static FLTracker tracker;
    return tracker;
}

std::string FLTracker::deviceId() const {
    static const std::string identifier = UUID::random().uuidString();
    return identifier;
}

void FLTracker::start(const std::string& appIdentifier) {
    recorder().update("FLTracker::start", [&](FernlinkRecord& record) {
        ++record.starts;
        record.appIdentifier = appIdentifier;
    });
}

FernlinkRecord FLTracker::recorded() { return recorder().snapshot(); }

void FLIdentityLink::registerIdentity(const std::string& identifier, const std::string& name) {
    recorder().update("FLIdentityLink::registerIdentity",
                      [&](FernlinkRecord& record) { record.identities.emplace_back(name, identifier); });
}
