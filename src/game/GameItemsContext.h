#pragma once

#include <vector>

#include "player/handler/PlayerItemsContext.h"

namespace Corvane::Game {

// The item rules' view of the game: the loaded player as the player layer reads it, and what only
// the layers above it know: the running timed event, the power-ups bought for the level, the level
// being entered, the skill-point badge, the warning line, the inventory an equipped item leaves and
// the player's boss slots for the selection scene.
class GameItemsContext final : public Players::PlayerItemsContext {
public:
    std::optional<Units::Items::CurrentTimedEvent> TimedEvent() override;
    // The power-ups bought for the level, with their multipliers from the power-up catalogue; read
    // afresh at each call, the list lives until the next one.
    const std::vector<Units::Items::SelectedPowerUp>* CurrentLevelPowerUps() override;
    const Units::Items::PowerUpLevel* CurrentLevel() override;
    void OnBossExperienceLeveledUp() override;
    bool HasSkillPointNotification() override;
    void SetSkillPointNotification() override;
    void Warning(std::string_view text, float duration, bool skipAnimation) override;
    void RemoveInventoryItem(const Units::Items::InventoryItem& item) override;
    std::vector<BossInformation*> PlayerBosses() override;
    int UnlockedBossSlots() override;
    void ApplyRankedRewardsVisual(const BossInformation& boss, Units::Items::ModelEquipmentSwitcher* switcher, const Units::UnitType& type,
                                  bool onlyFlag) override;
    void ClearPlayerBoss(int slot) override;

private:
    std::vector<Units::Items::SelectedPowerUp> _powerUps;
};

}  // namespace Corvane::Game
