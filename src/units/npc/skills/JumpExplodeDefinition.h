#pragma once

#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSkillDefinition.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

// The leap onto the target: the Basic wrapper (the queries), the hit around the landing unit and the
// leap's animation, whose OnStartApply and OnEndApply events bound the flight.
class JumpExplodeDefinition final : public NpcSkillDefinition {
public:
    OffensiveSkillDefinitionWrapper Attack;
    AnimationSkillDefinitionWrapper Cast;

    void Release() override { Cast.Release(); }
};

}  // namespace Corvane::Gameplay::Unit::Npc
