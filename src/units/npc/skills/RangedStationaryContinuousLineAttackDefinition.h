#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

class RangedStationaryContinuousLineAttackDefinition final : public NpcSkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    OffensiveSkillDefinitionWrapper Attack;
    Platform::ObjectRef<Platform::GameObject> LineProjectile;
    // Authored; the turret turns at a fixed share of the remaining turn per frame instead.
    float LookAtSpeed = 0.0f;
    // Seconds between shots at attack speed 1.
    float ShotInterval = 0.0f;

    void Release() override {
        Cast.Release();
        LineProjectile.Reset();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
