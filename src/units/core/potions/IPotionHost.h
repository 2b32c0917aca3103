#pragma once

#include <optional>
#include <string>

#include "units/core/potions/PotionNumbers.h"
#include "units/UnitSeams.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Unit::Potions {

// What the potion manager needs of the player, the player's boss, its controller, the tutorial
// progress, the level and the analytics, which all live above the unit core. The single-player level
// installs one as Current while it runs; without one no potion can be drunk.
class IPotionHost {
public:
    virtual ~IPotionHost() = default;
    // The player has a current boss.
    virtual bool HasCurrentBoss() const = 0;
    // The current boss's potion count of this level (UsedPotions).
    virtual void SetUsedPotions(int used) = 0;
    virtual int UsedPotions() const = 0;
    // The asset of the boss's equipped potion; none when it cannot be found.
    virtual std::optional<PotionNumbers> EquippedPotion() const = 0;
    // The player's stock of the equipped potion.
    virtual int EquippedPotionStock() const = 0;
    virtual int MaxUsablePotionsPerLevel() const = 0;
    // The boss the player controls in the level; none while there is none.
    virtual IEntity* PlayerControlledBoss() const = 0;
    // Heals the player's boss by that many hit points and plays its potion effect.
    virtual void ConsumePotion(float health) = 0;
    virtual bool BossForHireUnlocked() const = 0;
    virtual std::string CurrentLevelName() const = 0;
    // A design analytics event, with the additional events checked.
    virtual void CustomEvent(const std::string& eventName, const std::string& key, const std::string& value) = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::PotionHost> Current{};
};

}  // namespace Corvane::Gameplay::Unit::Potions
