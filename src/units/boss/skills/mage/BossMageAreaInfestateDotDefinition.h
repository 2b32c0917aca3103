#pragma once

#include "units/boss/skills/BossSkillDefinition.h"
#include "units/core/effects/DoTEffect.h"
#include "units/core/effects/InfestateEffect.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// An infestation of the enemies within InitialInfestateRange of the aimed point (CastRage is the
// reach of the aim and the approach; both scale with the boss's size): each unit it takes hold of,
// first or by spreading, suffers DotEffectToInfestate for as long as its infestation lasts.
class BossMageAreaInfestateDotDefinition final : public BossSkillDefinition {
public:
    float CastRage = 0.0f;
    float InitialInfestateRange = 0.0f;
    Unit::InfestateEffect InfestateEffect;
    DoTEffect DotEffectToInfestate;
    int ExplosionGfxId = 0;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
