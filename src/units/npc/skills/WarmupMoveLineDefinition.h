#pragma once

#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

// A warm-up of WarmupDuration seconds (divided by the attack speed) marked by a filling line, then a
// charge along the line (Cast's animation at the attack speed times SpeedMultiplier, moved by its
// own motion) that hits each enemy within Attack.Radius once, testing every DamageInterval seconds.
class WarmupMoveLineDefinition final : public NpcSkillDefinition {
public:
    OffensiveSkillDefinitionWrapper Attack;
    float DamageInterval = 0.0f;
    float SpeedMultiplier = 1.0f;
    AnimationSkillDefinitionWrapper WarmUp;
    AnimationSkillDefinitionWrapper Cast;
    float WarmupDuration = 0.0f;

    void Release() override {
        WarmUp.Release();
        Cast.Release();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
