#pragma once

#include "platform/math/Vector3.h"
#include "units/core/queries/QueryResult.h"

namespace Corvane::Gameplay::Unit::Components {
class CombatantComponent;
class WorldEntityComponent;
}

namespace Corvane::Gameplay::Unit {

class IEntity;

// An area heal: the healer, the circle, the caller's reused result buffer and the amount.
struct HealInAreaWrapper {
    IEntity* CasterEntity = nullptr;
    Platform::Vector3 AreaCenter;
    float Radius = 0.0f;
    Queries::QueryResult<IEntity*>* UnitsInAreaResult = nullptr;
    Components::CombatantComponent* Combatant = nullptr;
    Components::WorldEntityComponent* WorldEntity = nullptr;
    float HealAmmount = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit
