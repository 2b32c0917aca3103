#pragma once

#include "units/core/entities/BossType.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The weapon model a skill raises for bosses of one race, by template id. The model's first child
// is the point its shots leave from, its second the point its effect is attached to.
struct ModelByBossRace {
    int PrefabId = 0;
    Bosses::BossRace Race = Bosses::BossRace::Skeleton;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
