#pragma once

#include <memory>

#include "net/NetworkConfiguration.h"
#include "platform/net/HttpFrameService.h"
#include "platform/net/IHttpTransport.h"
#include "support/RequestServicesRecorder.h"

namespace TestSupport {

// What the request pipeline needs around it: a static data holder with a network configuration,
// the records' resolver as the default, the recorded services, and a transport stepped every
// frame. Start after Engine::Reset; Stop after the next Engine::Reset (tasks hold the services).
class PipelineEnvironment {
public:
    void Start(std::shared_ptr<Platform::IHttpTransport> transport);
    void Stop();

    Corvane::Network::NetworkConfiguration& Config() { return *config_; }

    RequestServicesRecorder Services;

private:
    std::shared_ptr<Corvane::Network::NetworkConfiguration> config_;
    std::shared_ptr<Platform::IHttpTransport> transport_;
    std::unique_ptr<Platform::HttpFrameService> frameService_;
};

}  // namespace TestSupport
