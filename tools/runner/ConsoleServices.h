#pragma once

#include "game/AnswerServerClock.h"
#include "net/service/RequestServices.h"

// What the server connection asks of the game's screens and managers, written to the runner's
// log. A popup cannot be pressed here: any popup counts as a failure of the run.
class ConsoleServices final : public Corvane::Network::Service::IServerClock,
                              public Corvane::Network::Service::ILoadingOverlay,
                              public Corvane::Network::Service::IPopupOpener,
                              public Corvane::Network::Service::IErrorPopups,
                              public Corvane::Network::Service::IAnalyticsEvents,
                              public Corvane::Network::Service::ILocalizedTexts,
                              public Corvane::Network::Service::IDeviceIdentity {
public:
    void Install();

    void SetServerTime(int serverTimeSkew, Platform::DateTime rawServerTime, float timeSinceStartup) override;
    void SetMaintenanceTime(Platform::DateTime maintenanceTime) override;
    void OnMaintenance() override;
    void Show() override {}
    void Hide() override {}
    int OpenSimplePopup(PopupResult callback, const std::string& title, const std::string& text,
                        const std::string& buttonText, const std::string& soundGroup, bool forceAboveAll,
                        bool checkCanOpen) override;
    void ClosePopup(int) override {}
    void ShowGenericErrorPopupAndQuit(std::string_view errorString) override;
    void ShowBusinessErrorPopupAndQuit(Corvane::Network::Service::BusinessErrors error) override;
    void CustomEvent(std::string_view eventName, std::string_view eventKey, std::string_view eventParameter,
                     Corvane::Network::Service::CVAnalyticsEventType eventType, bool checkForAdditionalEvents) override;
    bool LoadedCorrectly() const override { return false; }
    std::optional<std::string> MainText(std::string_view) const override { return std::nullopt; }
    std::string CurrentLanguageName() const override { return "English"; }
    std::string UniqueDeviceId() const override;

    int Popups() const { return popups_; }
    // What the last popup said, for the road's failure line.
    const std::string& LastPopup() const { return lastPopup_; }

private:
    // The game manager's clock follows the server's answers, as in the game.
    Corvane::Game::AnswerServerClock gameClock_;
    int popups_ = 0;
    std::string lastPopup_;
};
