#pragma once

#include "platform/engine/Component.h"
#include "units/core/skills/GoToForcedPositionDefinition.h"

namespace Corvane::Gameplay::Level {

// Beside a spawn point: every unit it spawns first walks to the definition's position (a go-to
// skill made from a copy of the definition, given by the spawn service before the point's OnSpawn).
class GoToPositionSpawnOption : public Platform::Component {
public:
    Unit::Skills::GoToForcedPositionDefinition Definition;

    // Names itself on the spawn point of its object.
    void Awake() override;
    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Gameplay::Level
