#pragma once

#include <span>
#include <vector>

namespace Platform {
class Animator;
class GameObject;
}

namespace Corvane::Gameplay::Unit {
class Entity;
class IEntityComponent;
}

namespace Corvane::Gameplay::Unit::Skills {
class SkillList;
}

namespace Corvane::Gameplay::Unit::Npc {

// The steps every NPC archetype takes whatever its bundle: the skills' timelines at creation and
// what the scene pool bakes for the unit.
class NpcArchetypeSteps {
public:
    // Timelines not authored with their events take them from the unit's own clips.
    static void BakeTimelines(const Platform::Animator* animator, const std::vector<IEntityComponent*>& skills);
    // The unit itself, its death effect, its skills' effects and projectiles, its health bar and sounds.
    static void Bake(Entity& unit, Platform::GameObject* deathGfx, const std::vector<IEntityComponent*>& skills);
    // The unit's countdown floats are lent to its first skills that take one, in the order of the
    // list; the caster's list is stamped anew, so that a walk that kept where their cooldowns were
    // looks again.
    static void LendCountdowns(const std::vector<IEntityComponent*>& skills, std::span<float> cells, Skills::SkillList& list);
    // Every cooldown lent one of the floats goes back into its skill, before the floats go.
    static void TakeBackCountdowns(const std::vector<IEntityComponent*>& skills, std::span<const float> cells);
};

}  // namespace Corvane::Gameplay::Unit::Npc
