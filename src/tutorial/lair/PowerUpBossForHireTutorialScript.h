#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tutorial/engine/InterfaceTutorialScript.h"

namespace Corvane::GUI::Panels {
class BossForHirePopup;
class PowerUpPopup;
}
namespace Corvane::Level {
class Level;
}
namespace Corvane::PowerUps {
class PowerUpAsset;
}
namespace Corvane::UI {
class GenericConfirmationPopup;
class PopupHandler;
}

namespace Corvane::Tutorials {

// The power-up and boss-for-hire tutorial, over the two popups before a level: it pays for every
// power-up of the level, waits until all are bought, states their bonuses, shows the potion slot and
// the lucky charms, then follows the player into the boss-for-hire popup and confirms it at its end,
// so the level starts. It has no references holder: all it lifts belongs to the two popups.
class PowerUpBossForHireTutorialScript : public InterfaceTutorialScript {
public:
    static constexpr std::string_view VersionId = "PowerUp-BossForHire_v1";

    int PowerUpsStep = 1;
    int PowerUpsAlertStep = 1;
    int PowerUpsStepNext = 1;
    int PotionStep = 1;
    int LuckyCharmStep = 1;
    int BossForHireBossListStep = 1;
    int BossForHireNextStep = 1;

    // What the power-up step gave: the sums of the level's power-up prices by currency.
    struct Prices {
        int Soft = 0;
        int Hard = 0;
        // The definitions priced (the purchases the step waits for); one of an unknown type is not.
        int Counted = 0;
    };
    static Prices PricesAt(const std::vector<const PowerUps::PowerUpAsset*>& powerUps, const Level::Level& level);
    // The bonus text: the format's {0} to {3} filled with the attack, health, experience and loot
    // power-ups' percentages, each the first definition of its type (0 when the level has none).
    static std::string BonusText(std::string_view format, const std::vector<const PowerUps::PowerUpAsset*>& powerUps);

    // Bound by the template to the control of the power-up popup's next step; the first press only.
    void OnPowerUpNext();
    void OnPowerUpBought(const PowerUps::PowerUpAsset* powerUp);
    void OnPowerUpCancel(const PowerUps::PowerUpAsset* powerUp);
    void OnPopupOpen(UI::GenericConfirmationPopup* popup);

    int PowerUpQuantity() const { return _powerUpQuantity; }
    int PowerUpQuantityTarget() const { return _powerUpQuantityTarget; }
    const Prices& Granted() const { return _granted; }
    bool HasGranted() const { return _grantedOnce; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    enum class Popup { PowerUp, BossForHire };
    // The step's preparation for the rows of one popup, or of both; a row whose popup is not open
    // waits for it, once a step and popup.
    void InnerShowStep(int index, bool powerUpRows, bool bossForHireRows);
    void PreparePowerUps(GUI::Panels::PowerUpPopup& popup);
    void ShowBonusText(int index);
    // The waiters a row starts when its popup is not open yet: each looks every frame whether its
    // popup is open, then shows the step's rows again (unless the step has moved on).
    Platform::Task WaitPowerUpPopupAndCallIndex(int index);
    Platform::Task WaitBossForhirePopupAndCallIndex(int index);
    Platform::Task WaitPopupAndCallIndex(Popup popup, int index);
    void StopCounting();
    void StopWaitingForPopups();

    int _powerUpQuantity = 0;
    int _powerUpQuantityTarget = 0;
    Prices _granted;
    bool _grantedOnce = false;
    bool _nextPressed = false;
    bool _waitingPowerUp = false;
    bool _waitingBossForHire = false;
    Platform::ObjectRef<GUI::Panels::PowerUpPopup> _countedPopup;
    bool _counting = false;
    Platform::ObjectRef<UI::PopupHandler> _popups;
    bool _onPopupOpen = false;
};

}  // namespace Corvane::Tutorials
