#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

// A warm-up of TimeCasting seconds (divided by the attack speed) marked by a filling line, then the
// cast whose OnSkillApply fires a flat line projectile over Attack.Range that hits each enemy within
// Attack.Radius of it once.
class RangedCastedLineAttackDefinition final : public NpcSkillDefinition {
public:
    AnimationSkillDefinitionWrapper WarmUp;
    AnimationSkillDefinitionWrapper Cast;
    OffensiveSkillDefinitionWrapper Attack;
    Platform::ObjectRef<Platform::GameObject> LineProjectile;
    float TimeCasting = 0.0f;

    void Release() override {
        WarmUp.Release();
        Cast.Release();
        LineProjectile.Reset();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
