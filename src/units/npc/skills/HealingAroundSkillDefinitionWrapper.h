#pragma once

namespace Corvane::Gameplay::Unit::Npc {

// The heal of every ally around the caster on each tick.
struct HealingAroundSkillDefinitionWrapper {
    float Amount = 0.0f;
    float Radius = 0.0f;
    float MinimumRange = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::Npc
