/*
 * Finds the one unit that best matches a tapped point and appends it, or appends nothing when none
 * is in reach. Each candidate is measured by its own position first and by its node's corner
 * second, and the running best tightens the limit for those that follow.
 */
#include "units/core/queries/TappedEntityQuery.h"

#include <limits>

#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Gameplay::Unit::Queries {

void TappedEntityQuery::Execute(IEntity*, std::span<World::WorldNode* const> nodes, int nodeCount,
                                QueryResult<Components::WorldEntityComponent*>& result, float& context, const QueryOptions& options) {
    float best = std::numeric_limits<float>::max();
    Components::WorldEntityComponent* winner = nullptr;
    // Both limits are inclusive, which is what lets a later unit at an equal distance replace the
    // earlier one.
    const auto qualifies = [&](float d) { return d <= context && d <= best; };
    for (int n = 0; n < nodeCount; ++n) {
        World::WorldNode* node = nodes[static_cast<std::size_t>(n)];
        for (int i = 0; i < node->Entities.Count; ++i) {
            Components::WorldEntityComponent* world = node->Entities[i];
            IEntity* entity = world->Entity();
            if (entity == nullptr || !entity->HasFlag(EntityContraint::CanBeTargetedByPlayerInput)) continue;
            float d = (options.PositionToStartQuery - world->Transform->Position()).sqrMagnitude();
            // The corner is also tried when the unit is in reach but farther than the best so far:
            // with a best of 4, a unit at 9 whose corner lies at 1 wins with 1.
            if (!qualifies(d)) d = (options.PositionToStartQuery - node->Position).sqrMagnitude();
            if (qualifies(d)) {
                best = d;
                winner = world;
            }
        }
    }
    if (winner != nullptr) result.Data.Add(winner);
}

}  // namespace Corvane::Gameplay::Unit::Queries
