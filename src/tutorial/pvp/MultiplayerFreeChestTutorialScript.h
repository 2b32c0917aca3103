#pragma once

#include <string>
#include <string_view>

#include "platform/engine/ObjectRef.h"
#include "tutorial/engine/InterfaceTutorialScript.h"

namespace Platform {
class GameObject;
}

namespace Corvane::UI {
class UIButtonEnhanced;
}

namespace Corvane::Multiplayer {
class MultiplayerShopPanel;
}

namespace Corvane::Tutorials {

// The mode lair's last tutorial: the top bar's shop button opens the mode's shop as it always does,
// and once the shop has finished opening its free cage is lifted, its information button hidden
// until the cage's own collect press, which also moves the tutorial on. Its finish records
// `FreeChest` and lays the shop out again.
class MultiplayerFreeChestTutorialScript : public InterfaceTutorialScript {
public:
    static constexpr std::string_view GeneralEventName = "Mult - Tutorial General";
    static constexpr std::string_view SpecificEventPrefix = "Mult - Tutorial - ";

    int EnterShopStep = 0;
    int CollectFreeCageStep = 1;
    std::string AnalyticsTutorialName = "FreeCage";

    void OnShopButtonPress();
    void ReparentChest();
    // The template's next buttons.
    void OnNextStep() { NextStep(0.2f); }

    Multiplayer::MultiplayerShopPanel* ShopPanel() const;
    const std::string& AnalyticsSpecificEventName() const { return _analyticsSpecificEventName; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    static UI::UIButtonEnhanced* TopBarShopButton();
    void OnCollectPress();
    void StopListeningToShopButton();
    void StopListeningToShop();
    void StopListeningToCollect();

    Platform::ObjectRef<UI::UIButtonEnhanced> _shopButton;
    int _onShopButtonPressed = 0;
    Platform::ObjectRef<Multiplayer::MultiplayerShopPanel> _shopPanel;
    bool _listeningToShop = false;
    Platform::ObjectRef<UI::UIButtonEnhanced> _collectButton;
    int _onCollect = 0;
    // The free cage's information button, hidden while its collect press is awaited.
    Platform::ObjectRef<Platform::GameObject> _information;
    std::string _analyticsSpecificEventName;
    bool _withoutShopButton = false;
};

}  // namespace Corvane::Tutorials
