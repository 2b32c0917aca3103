#pragma once

#include "core/loop/IKillRewardHandler.h"

namespace Corvane::App {

// What a unit's death grants in a level: an enemy of the player's boss counts as the player's kill,
// and the death may drop a booster (the first drop is sure when the loot power-up is on; at most the
// level rules' maximum per level). Outside a level (no level manager, no level rules) nothing drops.
class LevelKillRewards final : public Gameplay::Tasks::IKillRewardHandler {
public:
    void SettleKill(Gameplay::Unit::Components::IUnitComponent* deadUnit,
                    const Platform::Transform& unitTransform) override;
};

}  // namespace Corvane::App
