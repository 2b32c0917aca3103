#pragma once

#include "units/core/potions/IPotionHost.h"

namespace Corvane::Game {

// The potion manager's view of the game: the player the player handler holds and its current boss
// (its equipped potion, looked up in the configuration holder's potions, and the player's stock of
// it), the per-level limit of the player-and-boss configuration, the boss the player controls in the
// level (healed through its controller, which plays the potion effect), the level manager's current
// level and the analytics. Every answer is read when asked, so nothing of one level stays for the next.
class PlayerPotionHost final : public Gameplay::Unit::Potions::IPotionHost {
public:
    bool HasCurrentBoss() const override;
    void SetUsedPotions(int used) override;
    int UsedPotions() const override;
    std::optional<Gameplay::Unit::Potions::PotionNumbers> EquippedPotion() const override;
    int EquippedPotionStock() const override;
    int MaxUsablePotionsPerLevel() const override;
    Gameplay::Unit::IEntity* PlayerControlledBoss() const override;
    void ConsumePotion(float health) override;
    bool BossForHireUnlocked() const override;
    std::string CurrentLevelName() const override;
    void CustomEvent(const std::string& eventName, const std::string& key, const std::string& value) override;
};

}  // namespace Corvane::Game
