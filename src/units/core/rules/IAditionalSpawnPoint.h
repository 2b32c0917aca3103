#pragma once

#include <vector>

#include "core/collections/Callback.h"

namespace Corvane::Gameplay::Unit {

class IEntity;

// A spawn point as the controllers of special units see it through a unit's spawn options: its
// living units in spawn order, and the event it raises with every unit it spawns (last registered
// listener first). The level's spawn points implement it; units cannot see the level.
class IAditionalSpawnPoint {
public:
    virtual ~IAditionalSpawnPoint() = default;
    virtual const std::vector<IEntity*>& AditionalSpawnedEntities() const = 0;
    virtual Callback<IAditionalSpawnPoint*, IEntity*>& OnAditionalSpawn() = 0;
};

}  // namespace Corvane::Gameplay::Unit
