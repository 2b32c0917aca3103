#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/service/IAnalyticsEvents.h"
#include "net/service/IDeviceIdentity.h"
#include "net/service/ILoadingOverlay.h"
#include "net/service/ILocalizedTexts.h"

namespace Corvane::Game {

// What the server connection reaches of the game besides its popups and clock: the loading overlay
// of the interface, the analytics facade, the current language's main text table and the player's
// device identity. The composition root installs it with the game's popups, error popups and clock.
class GameRequestServices final : public Network::Service::ILoadingOverlay,
                                  public Network::Service::IAnalyticsEvents,
                                  public Network::Service::ILocalizedTexts,
                                  public Network::Service::IDeviceIdentity {
public:
    // On the interface's overlay; shows nest there, so a request that ends uncovers nothing another
    // still waits for. Without an overlay in the scene both do nothing.
    void Show() override;
    void Hide() override;
    void CustomEvent(std::string_view eventName, std::string_view eventKey, std::string_view eventParameter,
                     Network::Service::CVAnalyticsEventType eventType, bool checkForAdditionalEvents) override;
    // The bundles started without error and the main table holds texts.
    bool LoadedCorrectly() const override;
    std::optional<std::string> MainText(std::string_view key) const override;
    std::string CurrentLanguageName() const override;
    // The identity the player handler signed in with; the device's own before it has one.
    std::string UniqueDeviceId() const override;
};

}  // namespace Corvane::Game
