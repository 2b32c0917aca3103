#pragma once

#include "platform/math/Vector3.h"
#include "units/core/combat/DamageOptions.h"
#include "units/core/queries/QueryResult.h"

namespace Corvane::Gameplay::Unit::Components {
class CombatantComponent;
class WorldEntityComponent;
}

namespace Corvane::Gameplay::Unit {

class IEntity;

// An area hit: the damager, the circle, the caller's reused result buffer and the hit's options.
struct DamageInAreaWrapper {
    Components::CombatantComponent* Combatant = nullptr;
    Platform::Vector3 AreaCenter;
    float Radius = 0.0f;
    Queries::QueryResult<IEntity*>* UnitsInAreaResult = nullptr;
    Unit::DamageOptions DamageOptions;
    Components::WorldEntityComponent* WorldEntity = nullptr;
};

}  // namespace Corvane::Gameplay::Unit
