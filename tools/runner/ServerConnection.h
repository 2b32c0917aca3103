#pragma once

#include <memory>
#include <string>

#include "ConsoleServices.h"
#include "platform/net/CurlHttpTransport.h"
#include "platform/net/HttpFrameService.h"
#include "platform/tasks/TaskHandle.h"

// The boot's road to the server: the connection test, the address lookup through the proxy at
// `serverUrl`, then one heartbeat, each request and answer written to the log.
class ServerConnection {
public:
    explicit ServerConnection(std::string serverUrl);
    ~ServerConnection();

    void Start();
    bool Running() const { return task_.IsRunning(); }
    bool Succeeded() const;
    // Paces a frame by the network: waits up to `ms` for an answer to come in.
    void WaitForNetwork(int ms) { transport_->WaitForActivity(ms); }

    struct Progress {
        bool Connected = false;
        bool AddressKnown = false;
        bool Answered = false;
        bool Refused = false;
    };

private:

    std::string serverUrl_;
    std::shared_ptr<Platform::CurlHttpTransport> transport_;
    std::unique_ptr<Platform::HttpFrameService> frameService_;
    ConsoleServices services_;
    std::shared_ptr<Progress> progress_ = std::make_shared<Progress>();
    Platform::TaskHandle task_;
};
