#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/entities/IUnitComponent.h"

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Corvane::Gameplay::Level {

// An aid for the people who build levels (setting unit tiers); in a running level it removes itself at creation.
class UnitTierBaker : public Platform::Component {
public:
    std::vector<Platform::ObjectRef<Platform::GameObject>> NewEntities;
    std::vector<Unit::Components::IUnitComponent*> _newUnits;
    void Awake() override { Platform::Object::Destroy(this); }
};

}  // namespace Corvane::Gameplay::Level
