#pragma once

namespace Corvane::Gameplay::Unit::Npc {

// The choice numbers of a skill that needs no target.
struct TargetlessSkillDefinitionWrapper {
    float Cooldown = 0.0f;
    int DefaultPriority = 0;
    bool IsBasicAttack = false;
};

}  // namespace Corvane::Gameplay::Unit::Npc
