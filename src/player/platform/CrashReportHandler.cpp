#include "player/platform/CrashReportHandler.h"

#include "platform/device/CrashReports.h"
#include "player/handler/PlayerHandler.h"

namespace Corvane::Device {

void CrashReportHandler::OnEnable() { Listen(); }

void CrashReportHandler::Update() {
    // A handler that went (a second device's account moved here makes a new one) is replaced by the next.
    if (_listening && _handler.Get() == nullptr) _listening = false;
    if (!_listening) Listen();
}

void CrashReportHandler::Listen() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler == nullptr) return;
    _handler = handler;
    _listening = true;
    handler->OnPlayerLoadedDelayed.Register({this, &CrashReportHandler::OnPlayerLoaded});
}

// The handler may be gone first (a scene change): only a live one is told.
void CrashReportHandler::OnDisable() {
    if (Players::PlayerHandler* handler = _handler.Get(); handler != nullptr && _listening) {
        handler->OnPlayerLoadedDelayed.Unregister({this, &CrashReportHandler::OnPlayerLoaded});
    }
    _handler.Reset();
    _listening = false;
}

void CrashReportHandler::OnPlayerLoaded() {
    // Read and left as they are: there is no service to send them to.
    [[maybe_unused]] const auto& reports = Platform::CrashReports::Stored();
    ++_reportsSeen;
}

}  // namespace Corvane::Device
