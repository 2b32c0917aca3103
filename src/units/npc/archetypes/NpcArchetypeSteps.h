#pragma once

#include <vector>

namespace Platform {
class Animator;
class GameObject;
}

namespace Corvane::Gameplay::Unit {
class Entity;
class IEntityComponent;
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
};

}  // namespace Corvane::Gameplay::Unit::Npc
