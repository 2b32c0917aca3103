#include "player/platform/CrashReportHandler.h"

#include "player/handler/PlayerHandler.h"

namespace Corvane::Device {

void CrashReportHandler::OnEnable() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler == nullptr) return;
    _handler = handler;
    handler->OnPlayerLoadedDelayed.Register({this, &CrashReportHandler::OnPlayerLoaded});
}

// The handler may be gone first (a scene change): only a live one is told.
void CrashReportHandler::OnDisable() {
    if (Players::PlayerHandler* handler = _handler.Get()) {
        handler->OnPlayerLoadedDelayed.Unregister({this, &CrashReportHandler::OnPlayerLoaded});
    }
    _handler.Reset();
}

void CrashReportHandler::OnPlayerLoaded() { ++_reportsSeen; }

}  // namespace Corvane::Device
