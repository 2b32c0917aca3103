#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/service/RequestServices.h"

namespace TestSupport {

// Stands in for the game manager, the loading overlay, the popup handler, the error popups, the
// analytics facade, the texts and the device identity, and records what the server connection
// asks of them.
class RequestServicesRecorder final : public Corvane::Network::Service::IServerClock,
                                      public Corvane::Network::Service::ILoadingOverlay,
                                      public Corvane::Network::Service::IPopupOpener,
                                      public Corvane::Network::Service::IErrorPopups,
                                      public Corvane::Network::Service::IAnalyticsEvents,
                                      public Corvane::Network::Service::ILocalizedTexts,
                                      public Corvane::Network::Service::IDeviceIdentity {
public:
    using BusinessErrors = Corvane::Network::Service::BusinessErrors;
    using CVAnalyticsEventType = Corvane::Network::Service::CVAnalyticsEventType;

    struct ServerTimeCall {
        int Skew = 0;
        Platform::DateTime Raw;
        float TimeSinceStartup = 0.0f;
    };
    struct Popup {
        int Id = 0;
        std::string Title, Text, Button, SoundGroup;
        bool ForceAboveAll = false;
        bool CheckCanOpen = false;
        bool Closed = false;
        PopupResult Callback;
    };
    struct Event {
        std::string Name, Key, Parameter;
        CVAnalyticsEventType Type = CVAnalyticsEventType::None;
        bool CheckForAdditionalEvents = false;
    };

    // Installs every service.
    void Install();

    void SetServerTime(int serverTimeSkew, Platform::DateTime rawServerTime, float timeSinceStartup) override;
    void SetMaintenanceTime(Platform::DateTime maintenanceTime) override;
    void OnMaintenance() override;
    void Show() override;
    void Hide() override;
    int OpenSimplePopup(PopupResult callback, const std::string& title, const std::string& text,
                        const std::string& buttonText, const std::string& soundGroup, bool forceAboveAll,
                        bool checkCanOpen) override;
    void ClosePopup(int popupId) override;
    void ShowGenericErrorPopupAndQuit(std::string_view errorString) override;
    void ShowBusinessErrorPopupAndQuit(BusinessErrors error) override;
    void CustomEvent(std::string_view eventName, std::string_view eventKey, std::string_view eventParameter,
                     CVAnalyticsEventType eventType, bool checkForAdditionalEvents) override;
    bool LoadedCorrectly() const override { return TextsLoaded; }
    std::optional<std::string> MainText(std::string_view key) const override;
    std::string CurrentLanguageName() const override { return Language; }
    std::string UniqueDeviceId() const override { return DeviceId; }

    // The player presses the button of the popup at `index` (opening order).
    void Press(std::size_t index);
    std::size_t OpenPopups() const;
    // Nothing but the clock was asked for: no popup, no error popup.
    bool NoPopups() const { return Popups.empty() && GenericErrors.empty() && BusinessErrorPopups.empty(); }

    std::vector<ServerTimeCall> ServerTimes;
    std::vector<Platform::DateTime> MaintenanceTimes;
    int MaintenanceCalls = 0;
    int Shows = 0;
    int Hides = 0;
    bool OverlayVisible = false;
    std::vector<Popup> Popups;
    std::vector<std::string> GenericErrors;
    std::vector<BusinessErrors> BusinessErrorPopups;
    std::vector<Event> Events;

    bool TextsLoaded = false;
    std::map<std::string, std::string, std::less<>> Texts;
    std::string Language = "English";
    std::string DeviceId = "device-0001";
    // The popup handler's can-open check refuses: a popup opened with the check opens nothing (0).
    bool RefuseCheckedPopups = false;

private:
    int nextPopupId_ = 1000;
};

}  // namespace TestSupport
