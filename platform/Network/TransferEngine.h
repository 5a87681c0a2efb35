#pragma once

#include <curl/curl.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "Network/Transfer.h"

namespace platform::detail {

// The one place requests go out: a libcurl multi handle on a thread of its own, so every transfer of the process
// runs in parallel over shared connections (HTTP/1.1 or HTTP/2, TLS certificates verified). Other threads only hand
// it commands. It lives as long as the process.
class TransferEngine {
public:
    static TransferEngine& shared();

    // Starts sending `request`; `finish` runs exactly once, on the engine's thread, with the response or the error.
    Transfer::Id start(std::shared_ptr<const URLRequest> request, Transfer::Finish finish);
    // Ends a transfer that has not finished yet with a cancelled error; a finished or unknown one is ignored.
    void cancel(Transfer::Id id);
    // The local ports of the connections that running transfers use (those connected so far, one a transfer).
    std::vector<int> connectedPorts();

private:
    TransferEngine();
    void run();
    void takeCommands();
    void checkTimeout(Transfer::Id id);
    void scheduleTimeoutCheck(Transfer& transfer, DispatchTime deadline);
    void finish(Transfer::Id id, const std::function<void(Transfer&)>& outcome);
    void collectFinishedTransfers();
    void noteConnectedPorts();

    CURLM* multi_;
    std::map<Transfer::Id, std::unique_ptr<Transfer>> running_;  // engine thread only

    std::atomic<Transfer::Id> nextId_ = 1;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> starting_;
    // A cancel or a timeout handed over counts as background work until the engine has dealt with it: the transfer
    // it ends may be one that a test's server holds on purpose, which does not count.
    struct Command {
        Transfer::Id id;
        BackgroundActivity::Token activity;
    };
    std::vector<Command> cancelling_;
    std::vector<Command> timeoutChecks_;
    std::map<Transfer::Id, int> ports_;
};

}  // namespace platform::detail
