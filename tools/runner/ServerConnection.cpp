/*
 * Sets up the network configuration, services and transport, then runs one coroutine that tests
 * the connection, looks up the server's address and sends a heartbeat. Each step runs only if the
 * one before it succeeded. The coroutine and its callbacks record their results in a shared
 * Progress, which Succeeded reads together with the popup count.
 */
#include "ServerConnection.h"

#include <functional>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "net/HolderAssetRows.h"
#include "core/registry/LocalPrefsUtils.h"
#include "net/NetworkConfiguration.h"
#include "net/records/resolvers/RecordResolvers.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/net/Http.h"
#include "platform/tasks/TaskRunner.h"

using Corvane::Network::Service::BusinessErrors;
using Corvane::Network::Service::RequestHandler;

namespace {

// Progress is held by shared pointer, so a late callback can still write to it. The services are a
// plain pointer and must outlive the coroutine.
Platform::Task Connect(std::shared_ptr<ServerConnection::Progress> progress, const ConsoleServices* services) {
    co_yield RequestHandler::PerformConnectionTest();
    progress->Connected = RequestHandler::IsConnected;
    Platform::Debug::Log(std::string("connection test: ") + (progress->Connected ? "passed" : "failed"));
    if (!progress->Connected) co_return;

    // A lambda made inside a co_yield expression is destroyed twice by g++ 12; name it first.
    std::function<void()> stored = [progress] { progress->AddressKnown = true; };
    co_yield RequestHandler::UpdateProxyInfo(std::move(stored));
    // The flag is set only by the callback above, so a lookup that ends without calling it stops
    // here.
    if (!progress->AddressKnown) co_return;
    Platform::Debug::Log("server address: " + Corvane::Utils::LocalPrefsUtils::GetServerUrl());

    Assets::Scripts::Service::PlayerService::Instance()->RetrieveServerStatus(
        [progress](const std::shared_ptr<POCO::Server::ServerStatusModel>& status) {
            progress->Answered = true;
            Platform::Debug::Log(std::string("heartbeat answered: server ") +
                                 (status->Status == POCO::Server::ServerStatus::OnLine ? "online" : "in maintenance"));
        },
        [progress](BusinessErrors error) {
            progress->Refused = true;
            Platform::Debug::LogError("heartbeat refused: " + ToString(error));
        });
    const int popups = services->Popups();
    // A popup raised after the count was taken ends the wait too, even if neither callback has
    // run.
    Platform::WaitUntil ended{[=] { return progress->Answered || progress->Refused || services->Popups() > popups; }};
    co_yield std::move(ended);
}

}  // namespace

ServerConnection::ServerConnection(std::string serverUrl)
    : serverUrl_(std::move(serverUrl)), transport_(std::make_shared<Platform::CurlHttpTransport>()) {}

ServerConnection::~ServerConnection() {
    // The coroutine goes first, as it reads the popup count through a pointer to a member of this
    // object.
    Platform::TaskRunner::Persistent().StopCoroutine(task_);
    Corvane::Network::Service::RequestServices::Release();
    Platform::Http::Release();
}

void ServerConnection::Start() {
    // The shipped configuration, pointed at the given server.
    auto loaded = Platform::AssetLoader::Load<Corvane::Network::NetworkConfiguration>("holder", "NetworkConfiguration");
    if (!loaded) Platform::Debug::LogWarning("runner: " + loaded.Error + "; using a plain network configuration");
    // A failed load isn't fatal: a default configuration takes its place and gets the same
    // settings below.
    auto config = loaded ? loaded.Asset : std::make_shared<Corvane::Network::NetworkConfiguration>();
    config->Verbose = true;
    config->UseDevelopmentServer = false;  // the server answers the proxy's lookup with its own address
    config->ProxyURI = serverUrl_;
    auto* holder = Platform::GameObject::Create("StaticDataHolder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
    Corvane::Network::InstallNetworkConfiguration(*holder, std::move(config));
    Corvane::Util::Alias::Cache<Corvane::Utils::ConfigAssetHolder>();

    Corvane::Network::RecordResolvers::Register();
    services_.Install();
    Platform::Http::SetTransport(transport_);
    // Declared after the transport in the class, so it is destroyed before this object lets go of
    // the transport.
    frameService_ = std::make_unique<Platform::HttpFrameService>(*transport_);
    // Started last, because its requests rely on the configuration, services and transport put in
    // place above.
    task_ = Platform::TaskRunner::Persistent().StartCoroutine(Connect(progress_, &services_));
}

bool ServerConnection::Succeeded() const {
    // One popup is enough to make this false, even when the heartbeat was answered. A server in
    // maintenance counts as answered.
    return progress_->Connected && progress_->AddressKnown && progress_->Answered && services_.Popups() == 0;
}
