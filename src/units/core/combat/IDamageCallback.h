#pragma once

#include "units/core/entities/DamageResult.h"

namespace Corvane::Gameplay::Unit {

class IEntity;

// Told of each hit of an area damage call.
class IDamageCallback {
public:
    virtual ~IDamageCallback() = default;
    virtual void OnDidDamage(IEntity* damager, Components::AliveEntityComponent* receiver, DamageResult damageResult) = 0;
};

}  // namespace Corvane::Gameplay::Unit
