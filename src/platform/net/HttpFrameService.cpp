/*
 * Ties a transport to the engine's frames: construction registers the service, destruction removes
 * it, and StepFrame forwards to Step.
 */
#include "platform/net/HttpFrameService.h"

#include "platform/engine/Engine.h"

namespace Platform {

HttpFrameService::HttpFrameService(IHttpTransport& transport) : transport_(transport) {
    Engine::AddService(this);
}

HttpFrameService::~HttpFrameService() {
    Engine::RemoveService(this);
}

void HttpFrameService::StepFrame() {
    transport_.Step();
}

}  // namespace Platform
