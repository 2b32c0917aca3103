#include "net/service/MockScope.h"

#include "net/service/PlayerService.h"

namespace Corvane::Network::Service {

using Assets::Scripts::Service::PlayerService;

MockScope::MockScope() {
    if (auto* service = PlayerService::Instance()) {
        noted_ = service->Mock();
        service->UseMock(true, false);
    }
}

MockScope::~MockScope() {
    // The service may already be gone at the end of a scene; then there is nothing to put back.
    if (PlayerService::HasInstance()) {
        PlayerService::Instance()->UseMock(noted_, false);
    }
}

}  // namespace Corvane::Network::Service
