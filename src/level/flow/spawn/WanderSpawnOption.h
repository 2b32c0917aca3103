#pragma once

#include "platform/engine/Component.h"
#include "units/npc/movement/WanderDefinition.h"

namespace Corvane::Gameplay::Level {

// Beside a spawn point: every unit it spawns strolls around the place where it was spawned (a wander
// skill made from a copy of the definition, given by the spawn service before the point's OnSpawn).
class WanderSpawnOption : public Platform::Component {
public:
    Unit::Npc::WanderDefinition Definition;

    // Names itself on the spawn point of its object.
    void Awake() override;
};

}  // namespace Corvane::Gameplay::Level
