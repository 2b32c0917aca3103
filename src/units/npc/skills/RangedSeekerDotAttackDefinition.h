#pragma once

#include "units/core/effects/DoTEffect.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"
#include "units/npc/skills/SeekerSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

// A seeker shot whose impacts also put Dot on every enemy they damage without killing.
class RangedSeekerDotAttackDefinition final : public NpcSkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    OffensiveSkillDefinitionWrapper Attack;
    SeekerSkillDefinitionWrapper Projectile;
    DoTEffect Dot;
    // Authored and carried; the NPC rules do not read them.
    int Index = 0;
    bool CanMoveWhileCasting = false;
    int ActiveSkillId = 0;

    void Release() override {
        Cast.Release();
        Projectile.Release();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
