/*
 * Brings up and takes down the globals around the request pipeline: the configuration holder, the
 * record resolvers, the recorded services and the HTTP transport. Start publishes them and keeps
 * its own references to the configuration and transport; Stop clears the statics and drops those
 * references.
 */
#include "support/PipelineEnvironment.h"

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "net/HolderAssetRows.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/resolvers/RecordResolvers.h"
#include "net/service/RequestHandler.h"
#include "net/service/RequestServices.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/net/Http.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/time/Clock.h"

namespace TestSupport {

void PipelineEnvironment::Start(std::shared_ptr<Platform::IHttpTransport> transport) {
    config_ = std::make_shared<Corvane::Network::NetworkConfiguration>();
    config_->Version = "1.0";
    config_->ProxyURI = "http://proxy.test";
    auto* holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
    Corvane::Network::InstallNetworkConfiguration(*holder, config_);
    Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);

    Corvane::Network::RecordResolvers::Register();
    Services.Install();
    // The parameter is empty after the move, so the lines below use the member. It must not be
    // null, because the frame service is built from the dereferenced pointer.
    transport_ = std::move(transport);
    Platform::Http::SetTransport(transport_);
    frameService_ = std::make_unique<Platform::HttpFrameService>(*transport_);
}

void PipelineEnvironment::Stop() {
    // Goes first, since it was built on the transport that is let go below.
    frameService_.reset();
    Platform::Http::Release();
    transport_.reset();
    Corvane::Network::Service::RequestServices::Release();
    Corvane::Network::Service::RequestHandler::Release();
    Corvane::Util::Alias::Release();
    Wire::MessagePackSerializer::Release();
    Platform::PlayerPrefs::Release();
    Platform::Clock::Release();
    Platform::DeviceInfo::Release();
    // Config() has nothing to dereference from here until the next Start.
    config_.reset();
}

}  // namespace TestSupport
