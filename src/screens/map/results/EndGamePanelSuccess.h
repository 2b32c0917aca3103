#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/equipment/InventoryItem.h"
#include "level/presentation/effects/GFXOnce.h"
#include "meta/powerups/PowerUpAsset.h"
#include "net/records/social/BossForHire.h"
#include "net/records/rewards/RewardInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "screens/map/results/EndGamePanel.h"
#include "screens/map/results/HiredBossFeedbackFrame.h"

namespace Corvane::GUI::Panels {

// The screen of a won level: its rewards, its objectives, the offer to double the loot for rubies,
// and the ways on (the lair, replay, the next level).
//
// The loot is doubled at most once per screen, with one request however often the offer is taken.
// Next goes through the power-up and boss-for-hire popups whatever the next level's hire rule or
// playthrough says, and opens the next level on the server before its scene; one road at a time.
// The double-loot block hides to one fixed place below where it first stood, however often it is
// hidden. Its answers and waits reach the screen only while it lives.
class EndGamePanelSuccess : public EndGamePanel {
public:
    Platform::ObjectRef<Platform::UI::Sprite> RewardsBackgroundSprite;
    int RewardsBackgroundSpriteMinimumHeight = 0;
    int RewardsBackgroundSpriteMaximumHeight = 0;
    Platform::ObjectRef<Platform::UI::Label> DoubleLootPriceLabel;
    Platform::ObjectRef<Platform::GameObject> DoubleLootContainer;
    // The hired boss's frame in this panel; it works by itself.
    Platform::ObjectRef<Panels::HiredBossFeedbackFrame> HiredBossFeedbackFrame;
    Platform::ObjectRef<UI::UIButtonEnhanced> NextButton;
    Platform::ObjectRef<UI::UIButtonEnhanced> MenuButtonEnhanced;
    Platform::ObjectRef<UI::UIButtonEnhanced> DoubleLootButtonEnhanced;
    Platform::ObjectRef<UI::UIButtonEnhanced> VideoDoubleRewardsButton;
    Platform::ObjectRef<Platform::UI::Label> VideoDoubleRewardsLabel;
    float GfxTime = 1.0f;
    Platform::ObjectRef<Platform::GameObject> DoubleLootGfx;
    Platform::ObjectRef<Platform::UI::Label> VipPointsLabel;

    void Start() override;
    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void StartClosingPanel() override;

    void HideDoubleLootButton();
    void EnableDoubleRewardButton();
    void ShowDoubleLootPopup();
    void OnMenuButton();
    void OnRetryButton();
    void OnNextButton();
    void DoubleLootButton();
    // Sends the double-loot request for the played level; its answer reaches the panel only while it lives.
    void DoubleLootConfirmed();
    void DoubleLootResult(const std::shared_ptr<POCO::RewardInfo>& rewardInfo);

    // A booster worth the offer: ids from 1000 on, or a catalogue booster of Epic rarity or above.
    static bool QualifiesForDoubleLoot(int boosterId);

    // Whether the level after the current one can be played from here.
    enum class SetupNextLevelResult { DontHaveNextLevel = 0, NotEnoughEnergy = 1, HasTutorialToPlay = 2, Success = 3, DontHaveEnoughBossLevel = 4 };
    static SetupNextLevelResult NextLevelCanPlayAutomatically();
    // The key of the Next button's disabled warning for a result; none: the button works. An empty
    // key disables it with no warning.
    static std::optional<std::string> NextButtonWarningKey(SetupNextLevelResult result);
    // Whether a tutorial still holds the current level back; installed by the tutorials.
    static inline bool (*TutorialBlocksCurrentLevel)() = nullptr;
    // The next level after the current one: the level its DesiredNextLevelId names, active, with the
    // location that holds it. Set sets both into the level manager (or clears both), Unset clears them.
    static void SetNextLevel();
    static void UnsetNextLevel();
    bool AlreadyPressed() const { return _alredyPressed; }
    bool NextRoadRunning() const { return _nextRoad; }
    const std::vector<Units::Items::InventoryItem>& ItemsToProcess() const { return _itemsToProcess; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void SettleInventoryThen(void (*then)(EndGamePanelSuccess&));
    void Menu();
    void InnerMenu();
    void Next();
    void OpenPopups();
    void OnNextPowerUps(bool confirmed, const std::vector<const PowerUps::PowerUpAsset*>& selected, int softSpent, int hardSpent,
                        int vipPointsEarned);
    void OnNextBossesForHire(std::vector<std::shared_ptr<POCO::BossForHire>> bosses);
    void OnNextBossForHireResult(bool confirmed);
    void InnerNext(const std::vector<const PowerUps::PowerUpAsset*>& selectedPowerUps);
    // Ends a Next road that did not start the level: the chosen next level cleared, the panel free
    // for another press.
    void AbandonNext();
    Platform::Task WaitToDisableParticle();
    Platform::Task CheckIfCanActivateNextButton();

    // The double-loot effect's play-once part, set up on the first opening.
    Platform::ObjectRef<Gameplay::Gfx::GFXOnce> _doubleLootGfx;
    bool _doubleLootGfxPrepared = false;
    bool _startedDoubleLooting = false;
    bool _alredyPressed = false;
    // The inventory popup is settling the level's items before Menu or Retry goes on.
    bool _settlingInventory = false;
    std::vector<Units::Items::InventoryItem> _itemsToProcess;
    std::optional<Platform::Vector3> _doubleLootShownPosition;
    // A Next road is running: its popups or the level's opening are under way.
    bool _nextRoad = false;
    // What the power-up popup of the Next road chose and spent, for the level and for a refund.
    std::vector<const PowerUps::PowerUpAsset*> _nextPowerUps;
    int _nextSoftSpent = 0;
    int _nextHardSpent = 0;
    int _nextVipPointsEarned = 0;
    Platform::TaskHandle _nextButtonCheck;
};

}  // namespace Corvane::GUI::Panels
