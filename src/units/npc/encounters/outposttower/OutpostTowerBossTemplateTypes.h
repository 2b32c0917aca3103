#pragma once

namespace Corvane::Gameplay::Unit::Encounters {

// Registers the outpost tower boss as a scene template type ("OutpostTowerBossUnit"): the unit's own
// numbers and death effect, its jump ("JumpDownRange", "TransitionAnimation", "TransitionTime"), its
// area attack from the tower ("ExplosiveAoE"), and what joins at the landing: its seeker attacks
// ("SeekerAttack", a list) and its waypoint walk ("WaypointComponent"; the waypoints themselves come
// from the spawner's extra objects).
class OutpostTowerBossTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Gameplay::Unit::Encounters
