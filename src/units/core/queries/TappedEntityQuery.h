#pragma once

#include "units/core/queries/IQuery.h"

namespace Corvane::Gameplay::Unit::Components {
class WorldEntityComponent;
}

namespace Corvane::Gameplay::Unit::Queries {

// The unit under a tap: of the units that may be targeted by the player, the nearest to the start
// within the maximum squared distance of the context (its node corner counting when the unit itself
// is too far); the last of equal distances wins.
class TappedEntityQuery final : public IQuery<Components::WorldEntityComponent*, float> {
public:
    void Execute(IEntity* executer, std::span<World::WorldNode* const> nodes, int nodeCount,
                 QueryResult<Components::WorldEntityComponent*>& result, float& context, const QueryOptions& options) override;
};

}  // namespace Corvane::Gameplay::Unit::Queries
