/*
 * Answers the server connection's calls to its surrounding services and keeps them in lists and
 * counters for tests to read. Install hands this one object to RequestServices for all of its
 * roles, so a single recorder sees the whole exchange. Popups stay in the list in opening order,
 * and Press later runs the callback stored with one.
 */
#include "support/RequestServicesRecorder.h"

namespace TestSupport {

using Corvane::Network::Service::RequestServices;

void RequestServicesRecorder::Install() { RequestServices::InstallAll(this); }

void RequestServicesRecorder::SetServerTime(int serverTimeSkew, Platform::DateTime rawServerTime, float timeSinceStartup) {
    ServerTimes.push_back({serverTimeSkew, rawServerTime, timeSinceStartup});
}

void RequestServicesRecorder::SetMaintenanceTime(Platform::DateTime maintenanceTime) {
    MaintenanceTimes.push_back(maintenanceTime);
}

void RequestServicesRecorder::OnMaintenance() { ++MaintenanceCalls; }

// Shows are counted but not nested: two calls to Show and one to Hide leave OverlayVisible false.
void RequestServicesRecorder::Show() {
    ++Shows;
    OverlayVisible = true;
}

void RequestServicesRecorder::Hide() {
    ++Hides;
    OverlayVisible = false;
}

int RequestServicesRecorder::OpenSimplePopup(PopupResult callback, const std::string& title, const std::string& text,
                                             const std::string& buttonText, const std::string& soundGroup,
                                             bool forceAboveAll, bool checkCanOpen) {
    // A refused popup is not recorded, and its callback is dropped without being called. Real ids
    // start at 1000, so 0 cannot be mistaken for one.
    if (checkCanOpen && RefuseCheckedPopups) return 0;
    Popup popup;
    popup.Id = nextPopupId_++;
    popup.Title = title;
    popup.Text = text;
    popup.Button = buttonText;
    popup.SoundGroup = soundGroup;
    popup.ForceAboveAll = forceAboveAll;
    popup.CheckCanOpen = checkCanOpen;
    popup.Callback = std::move(callback);
    Popups.push_back(std::move(popup));
    return Popups.back().Id;
}

void RequestServicesRecorder::ClosePopup(int popupId) {
    // The entry is only marked, never erased, so the indexes used by Press stay valid. An unknown
    // id changes nothing.
    for (auto& popup : Popups) {
        if (popup.Id == popupId) {
            popup.Closed = true;
        }
    }
}

void RequestServicesRecorder::ShowGenericErrorPopupAndQuit(std::string_view errorString) {
    GenericErrors.emplace_back(errorString);
}

void RequestServicesRecorder::ShowBusinessErrorPopupAndQuit(BusinessErrors error) { BusinessErrorPopups.push_back(error); }

void RequestServicesRecorder::CustomEvent(std::string_view eventName, std::string_view eventKey,
                                          std::string_view eventParameter, CVAnalyticsEventType eventType,
                                          bool checkForAdditionalEvents) {
    Events.push_back({std::string(eventName), std::string(eventKey), std::string(eventParameter), eventType,
                      checkForAdditionalEvents});
}

std::optional<std::string> RequestServicesRecorder::MainText(std::string_view key) const {
    // The map's transparent comparator lets the view be looked up without building a string. A
    // missing key gives nullopt, which differs from a text that is present but empty.
    const auto it = Texts.find(key);
    if (it == Texts.end()) {
        return std::nullopt;
    }
    return it->second;
}

// An index past the end throws from at. Pressing does not mark the popup closed; that takes a
// ClosePopup call with its id.
void RequestServicesRecorder::Press(std::size_t index) {
    // A copy: the callback may open further popups, which moves the list.
    const Popup popup = Popups.at(index);
    popup.Callback(true, popup.Id);
}

std::size_t RequestServicesRecorder::OpenPopups() const {
    std::size_t open = 0;
    for (const auto& popup : Popups) {
        open += popup.Closed ? 0 : 1;
    }
    return open;
}

}  // namespace TestSupport
