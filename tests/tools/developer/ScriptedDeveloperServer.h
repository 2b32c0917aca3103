#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "net/NetworkConfiguration.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/gui/ImmediateGui.h"
#include "platform/net/FakeHttpTransport.h"
#include "support/PipelineEnvironment.h"

namespace TestSupport {

// The request pipeline on a scripted transport with the developer switch on, as the tools' tests
// need it; the immediate-mode interface starts and ends clean with it.
class ScriptedDeveloperServer {
public:
    // With `unanswered`, every request waits until the test answers it.
    void Start(bool unanswered) {
        Platform::ImmediateGui::Reset();
        transport = std::make_shared<Platform::FakeHttpTransport>();
        if (unanswered) {
            transport->SetResponder([](const Platform::HttpRequestData&) { return Platform::FakeHttpAnswer::NeverAnswer(); });
        }
        env.Start(transport);
        env.Config().UseDevelopmentServer = true;
        Corvane::Network::Service::RequestHandler::UrlPrefix = "http://game.test/";
    }
    void Stop() {
        Assets::Scripts::Service::PlayerService::ResetInstance();
        env.Stop();
        Platform::ImmediateGui::Reset();
    }
    // How many requests of the player family's action were sent.
    std::size_t SentTo(const std::string& action) const {
        return static_cast<std::size_t>(std::count_if(transport->Sent().begin(), transport->Sent().end(), [&](const auto& r) {
            return r->Data().Url.find("api/player/" + action) != std::string::npos;
        }));
    }

    std::shared_ptr<Platform::FakeHttpTransport> transport;
    PipelineEnvironment env;
};

}  // namespace TestSupport
