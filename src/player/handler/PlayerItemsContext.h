#pragma once

#include <functional>

#include "items/IItemsPlayerContext.h"

namespace Corvane::Players {

// What the boss model, the value rules and the equipment texts read of the loaded player: the
// player of the current handler. What belongs to layers above the player (timed events, level
// power-ups, badges, warnings) answers as for a game without them; the game installs a fuller
// context derived from this one. Install with Install(), remove with Release().
class PlayerItemsContext : public Units::Items::IItemsPlayerContext {
public:
    using BossInformation = Units::Items::BossInformation;

    static void Install();
    static void Release();

    BossInformation* CurrentBoss() override;
    BossInformation* BossById(int bossId) override;
    int FriendCount() override;
    std::vector<Units::Items::FriendBonusTier> FriendBonuses() override;
    int PlayerExperienceLevel() override;
    int GuildSkillLevel() override;
    std::optional<Units::Items::CurrentTimedEvent> TimedEvent() override { return std::nullopt; }
    const std::vector<Units::Items::SelectedPowerUp>* CurrentLevelPowerUps() override { return nullptr; }
    // The level being entered, as the level layer reads it for the power-up checks; installed by the
    // game (without it no level is known, so neither the loot nor the experience power-up is offered).
    static inline std::function<const Units::Items::PowerUpLevel*()> CurrentLevelSource;
    const Units::Items::PowerUpLevel* CurrentLevel() override { return CurrentLevelSource ? CurrentLevelSource() : nullptr; }
    // The permanent modifier, in percent, of the player's VIP tier; 0 below the first tier.
    float VipPercentage(Units::Items::VipPercent kind) override;
    int MineralQuantity(int mineralId) override;
    std::optional<int> MineralFragmentQuantity(int fragmentId) override;
    Platform::DateTime ServerNow() override;
    int MultiplayerLeague() override;
    void OnBossExperienceLeveledUp() override {}
    // A boss's level change passes every achievement of the catalogue through the unlock.
    void HandleAchievements() override;
    bool HasSkillPointNotification() override { return false; }
    void SetSkillPointNotification() override {}
    void Warning(std::string_view, float, bool) override {}
    void RemoveInventoryItem(const Units::Items::InventoryItem&) override {}
};

}  // namespace Corvane::Players
