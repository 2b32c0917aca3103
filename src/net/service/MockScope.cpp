#include "net/service/MockScope.h"

#include "net/service/PlayerService.h"

namespace Corvane::Network::Service {

using Assets::Scripts::Service::PlayerService;

MockScope::MockScope() {
    auto* service = PlayerService::Instance();
    noted_ = service->Mock();
    if (open_++ == 0) {
        before_ = noted_;
    }
    service->UseMock(true, false);
}

MockScope::~MockScope() {
    if (--open_ > 0) {
        return;
    }
    // The service may already be gone at the end of a scene; then there is nothing to put back.
    if (PlayerService::HasInstance()) {
        PlayerService::Instance()->UseMock(before_, false);
    }
}

}  // namespace Corvane::Network::Service
