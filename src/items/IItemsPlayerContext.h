#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items/UnitType.h"
#include "items/formulas/PowerUpLevel.h"
#include "platform/time/DateTime.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Units::Items {

class BossInformation;
class InventoryItem;
class ModelEquipmentSwitcher;


// A timed event as the reward rules read it.
enum class TimedEventKind : int { None = -1, DoubleLoot = 0, SpecialShop = 1, SoftCurrency = 2, Xp = 3 };
struct CurrentTimedEvent {
    TimedEventKind EventType = TimedEventKind::None;
    float Multiplier{};
};

// A power-up selected for the running level.
enum class LevelPowerUpKind : int { Health = 0, AttackPower = 1, Loot = 2, Xp = 3 };
struct SelectedPowerUp {
    LevelPowerUpKind Type = LevelPowerUpKind::Health;
    float Multiplier{};
};

// A friend bonus tier of the friend configuration.
struct FriendBonusTier {
    int FriendsRequired{};
    float SoftCurrencyMultiplier{};
    float ExperienceMultiplier{};
};

// The VIP percentages that price and pack rules apply as value x (1 + p / 100).
enum class VipPercent : int {
    SoftCurrencyPack,
    HardCurrencyPack,
    BossSlotPrice,
    RenameBossPrice,
    SwitchSkillPrice,
    ResetSkillPrice,
    PotionPrice,
    BoostersPrice,
    InventoryUpgradePrice,
};

// What the boss model, the value rules and the equipment texts read of the player and of the running
// level, which live in layers above this one. The player layer installs the implementation in
// Current; with none installed the reads answer as for a game without a loaded player.
class IItemsPlayerContext {
public:
    virtual ~IItemsPlayerContext() = default;

    // The boss the player plays, or null.
    virtual BossInformation* CurrentBoss() = 0;
    // One of the player's bosses by id, or null; by default only the current boss is known.
    virtual BossInformation* BossById(int bossId);
    virtual int FriendCount() = 0;
    virtual std::vector<FriendBonusTier> FriendBonuses() = 0;
    virtual int PlayerExperienceLevel() = 0;
    // The player's guild skill level, 0 outside a guild.
    virtual int GuildSkillLevel() = 0;
    virtual std::optional<CurrentTimedEvent> TimedEvent() = 0;
    // The power-ups chosen for the running level; none outside a level set-up.
    virtual const std::vector<SelectedPowerUp>* CurrentLevelPowerUps() = 0;
    // The level being entered or played, as the power-up checks read it; none outside a level.
    virtual const PowerUpLevel* CurrentLevel() { return nullptr; }
    virtual float VipPercentage(VipPercent kind) = 0;
    virtual int MineralQuantity(int mineralId) = 0;
    // Null when the player has no fragment list.
    virtual std::optional<int> MineralFragmentQuantity(int fragmentId) = 0;
    virtual Platform::DateTime ServerNow() = 0;
    // The player's league of the player-against-player mode; a player who has not played it yet is
    // in the first league.
    static constexpr int NoMultiplayerLeague = 1;
    virtual int MultiplayerLeague() { return NoMultiplayerLeague; }

    // A boss reached a new level during play.
    virtual void OnBossExperienceLeveledUp() = 0;
    virtual void HandleAchievements() = 0;
    virtual bool HasSkillPointNotification() = 0;
    virtual void SetSkillPointNotification() = 0;
    // Shows a transient warning line.
    virtual void Warning(std::string_view text, float duration, bool skipAnimation) = 0;
    // An item moved from the inventory onto a boss.
    virtual void RemoveInventoryItem(const InventoryItem& item) = 0;

    // The player's bosses by slot (an entry may be null), read within the call only.
    virtual std::vector<BossInformation*> PlayerBosses() { return {}; }
    virtual int UnlockedBossSlots() { return 0; }
    // Empties a slot of the player's boss list (the server call that deletes the boss is the caller's).
    virtual void ClearPlayerBoss(int slot) { (void)slot; }
    // The ranked-mode reward visuals a boss earned, on its model.
    virtual void ApplyRankedRewardsVisual(const BossInformation& boss, ModelEquipmentSwitcher* switcher, const UnitType& type, bool onlyFlag) {
        (void)boss, (void)switcher, (void)type, (void)onlyFlag;
    }

    static inline IItemsPlayerContext* Current = nullptr;
};

}  // namespace Corvane::Units::Items
