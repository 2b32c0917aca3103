#pragma once

namespace Corvane::Gameplay::Unit::Npc {

// The settings of a skill cast where its unit stands, without a position to walk to: its cooldown,
// its priority while available and whether it is a basic attack. No skill carries it yet.
struct StationarySkillDefinitionWrapper {
    float Cooldown = 0.0f;
    int DefaultPriority = 0;
    bool IsBasicAttack = false;
};

}  // namespace Corvane::Gameplay::Unit::Npc
