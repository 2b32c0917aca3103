#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/combat/AttributePercentageWrapper.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"
#include "units/npc/skills/NpcSummonConfig.h"

namespace Corvane::Gameplay::Unit::Npc {

class SummonEntityDefinition final : public NpcSkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    NpcSummonConfig SpawnPoint;
    // Played where a unit appears; none when empty.
    Platform::ObjectRef<Platform::GameObject> SpawnGfx;
    // Seconds each summon lives.
    float Lifetime = 0.0f;
    float Range = 0.0f;
    float MinimumRange = 0.0f;
    // Summons take the caster's size.
    bool ScaleSize = false;
    int SummonQuantity = 1;
    // Summon attributes as shares of the caster's.
    std::vector<AttributePercentageWrapper> AttributesToScale;

    void Release() override {
        Cast.Release();
        SpawnGfx.Reset();
        SpawnPoint.ToSpawn.Reset();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
