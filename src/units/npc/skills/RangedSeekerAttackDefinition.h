/*
 * Holds the data of a seeker shot: the cast, the attack made at each impact, the projectiles, and
 * a few plain values carried along with them.
 */
#pragma once

#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"
#include "units/npc/skills/SeekerSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

class RangedSeekerAttackDefinition final : public NpcSkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    OffensiveSkillDefinitionWrapper Attack;
    SeekerSkillDefinitionWrapper Projectile;
    // Authored and carried; the NPC rules do not read them.
    int Index = 0;
    bool CanMoveWhileCasting = false;
    int ActiveSkillId = 0;

    int GetSkillIndex() const { return Index; }
    bool GetCanMoveWhileCasting() const { return CanMoveWhileCasting; }
    // Called from the component's ReleaseDefinition; it passes the release on to Cast and
    // Projectile, while Attack gets no call.
    void Release() override {
        Cast.Release();
        Projectile.Release();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
