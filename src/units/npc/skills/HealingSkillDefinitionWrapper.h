#pragma once

namespace Corvane::Gameplay::Unit::Npc {

// The heal of an area heal: the range the healer keeps to the enemy it stands against, the radius
// healed around it and the health restored to each ally there.
struct HealingSkillDefinitionWrapper {
    float Range = 0.0f;
    float MinimumRange = 0.0f;
    float Radius = 0.0f;
    float Amount = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::Npc
