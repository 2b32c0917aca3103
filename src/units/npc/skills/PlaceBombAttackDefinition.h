#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

class PlaceBombAttackDefinition final : public NpcSkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    OffensiveSkillDefinitionWrapper Attack;
    // The bomb template (with its pooled Bomb component); none lays a bomb without an object.
    Platform::ObjectRef<Platform::GameObject> BombToPlace;
    // Units in front of the unit.
    float DistanceToPlace = 0.0f;
    // Seconds between a bomb's trigger and its explosion.
    float BombWarmupTime = 0.0f;
    bool HasMaximumBombLimit = false;
    int MaxSimultaneousBombs = 0;

    void Release() override {
        Cast.Release();
        BombToPlace.Reset();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
