/*
 * Keeps the tracker's starts and the registered identities in one FernlinkRecord, which `recorded`
 * returns as a snapshot. The device identifier stays outside that record.
 */
#include "SDKs/Fernlink.h"

#include "Foundation/UUID.h"
#include "SDKs/Recorder.h"

using platform::FernlinkRecord;
using platform::detail::recorderOf;

FLTracker& FLTracker::shared() {
    static FLTracker tracker;
    return tracker;
}

std::string FLTracker::deviceId() const {
    static const std::string identifier = UUID::random().uuidString();
    return identifier;
}

void FLTracker::start(const std::string& appIdentifier) {
    recorderOf<FernlinkRecord>().update("FLTracker::start", [&](FernlinkRecord& record) {
        // Repeated starts add up, while the app identifier is overwritten by the latest.
        ++record.starts;
        record.appIdentifier = appIdentifier;
    });
}

FernlinkRecord FLTracker::recorded() { return recorderOf<FernlinkRecord>().snapshot(); }

void FLIdentityLink::registerIdentity(const std::string& identifier, const std::string& name) {
    recorderOf<FernlinkRecord>().update("FLIdentityLink::registerIdentity", [&](FernlinkRecord& record) {
        // The pair holds the name first, the reverse of the parameters. Registering a name again
        // appends another entry.
        record.identities.emplace_back(name, identifier);
    });
}
