/*
 * Stands in for the game's screens and managers towards the server connection by writing what it
 * is asked to the log. Popups are also counted and the text of the latest one is kept, so that the
 * road can tell that one appeared and quote it.
 */
#include "ConsoleServices.h"

#include "platform/device/DeviceInfo.h"
#include "player/handler/PlayerHandler.h"
#include "platform/log/LogSink.h"
#include "platform/text/Format.h"

using Corvane::Network::Service::RequestServices;

// One object is handed over for the whole set of services, as the class implements their
// interfaces together.
void ConsoleServices::Install() { RequestServices::InstallAll(this); }

// The game's clock is set before the line is logged; the skew is logged in seconds, a positive one
// meaning that the device runs ahead.
void ConsoleServices::SetServerTime(int serverTimeSkew, Platform::DateTime rawServerTime, float timeSinceStartup) {
    gameClock_.SetServerTime(serverTimeSkew, rawServerTime, timeSinceStartup);
    Platform::Debug::Log("server clock: {server " + Platform::Format::RoundTrip(rawServerTime) + "}, device ahead by {wall " +
                         std::to_string(serverTimeSkew) + " s}");
}

void ConsoleServices::SetMaintenanceTime(Platform::DateTime maintenanceTime) {
    Platform::Debug::Log("next maintenance: " + Platform::Format::RoundTrip(maintenanceTime));
}

void ConsoleServices::OnMaintenance() { Platform::Debug::LogWarning("the server reports a maintenance"); }

// The callback is not called, since nobody presses a button here. The running count doubles as the
// popup's id: the first popup returns 1, the second 2.
int ConsoleServices::OpenSimplePopup(PopupResult, const std::string& title, const std::string& text,
                                     const std::string& buttonText, const std::string&, bool, bool) {
    ++popups_;
    lastPopup_ = "the popup '" + title + "': " + text + " [" + buttonText + "]";
    Platform::Debug::LogError(lastPopup_);
    return popups_;
}

// Shares the count with the other popups and replaces the last text; nothing quits here, in spite
// of the name.
void ConsoleServices::ShowGenericErrorPopupAndQuit(std::string_view errorString) {
    ++popups_;
    lastPopup_ = "the error popup, code '" + std::string(errorString) + "'";
    Platform::Debug::LogError(lastPopup_);
}

void ConsoleServices::ShowBusinessErrorPopupAndQuit(Corvane::Network::Service::BusinessErrors error) {
    ++popups_;
    lastPopup_ = "the business error popup " + ToString(error);
    Platform::Debug::LogError(lastPopup_);
}

void ConsoleServices::CustomEvent(std::string_view eventName, std::string_view eventKey, std::string_view eventParameter,
                                  Corvane::Network::Service::CVAnalyticsEventType, bool) {
    Platform::Debug::Log("analytics: " + std::string(eventName) + ":" + std::string(eventKey) + ":" +
                         std::string(eventParameter));
}

// The player handler's identity, so the request log masks the one actually sent.
std::string ConsoleServices::UniqueDeviceId() const {
    const std::string& id = Corvane::Players::PlayerHandler::UniqueDeviceId();
    // Before the handler has an identity its string is empty, and the device's own identifier is
    // returned instead.
    return id.empty() ? Platform::DeviceInfo::deviceUniqueIdentifier() : id;
}
