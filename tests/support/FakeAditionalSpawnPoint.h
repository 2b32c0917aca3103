#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "units/core/entities/IEntity.h"
#include "units/core/rules/IAditionalSpawnPoint.h"

namespace TestSupport {

// A spawn point as special units see it, without the level: Spawn lists a unit and raises the event.
class FakeAditionalSpawnPoint final : public Platform::Component, public Corvane::Gameplay::Unit::IAditionalSpawnPoint {
public:
    const std::vector<Corvane::Gameplay::Unit::IEntity*>& AditionalSpawnedEntities() const override { return Spawned; }
    Callback<Corvane::Gameplay::Unit::IAditionalSpawnPoint*, Corvane::Gameplay::Unit::IEntity*>& OnAditionalSpawn() override { return OnSpawn; }

    void Spawn(Corvane::Gameplay::Unit::IEntity& unit) {
        Spawned.push_back(&unit);
        OnSpawn.Call(this, &unit);
    }
    std::vector<Corvane::Gameplay::Unit::IEntity*> Spawned;
    Callback<Corvane::Gameplay::Unit::IAditionalSpawnPoint*, Corvane::Gameplay::Unit::IEntity*> OnSpawn{1};
};

}  // namespace TestSupport
