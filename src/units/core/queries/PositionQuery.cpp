/*
 * Picks one cell centre out of the given nodes for a unit to go to or act on. Execute measures
 * each centre against the start and the asking unit, and the subclasses decide through Score what
 * makes a cell good and, through MinSquared, how the minimum range is read. Cells out of range are
 * not skipped but given a fixed low score.
 */
#include "units/core/queries/PositionQuery.h"

#include <algorithm>
#include <limits>

#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/world/WorldUtil.h"

namespace Corvane::Gameplay::Unit::Queries {

float PositionQuery::MinSquared(float minimumRange, float casterDiameter) const {
    // Exactly 0 stands for no minimum given; half the caster's diameter takes its place, so a
    // diameter of 3 gives 1.5 x 1.5 = 2.25.
    if (minimumRange != 0.0f) return minimumRange * minimumRange;
    const float half = casterDiameter / 2.0f;
    return half * half;
}

void PositionQuery::Execute(IEntity* executer, std::span<World::WorldNode* const> nodes, int nodeCount,
                            QueryResult<QueryScoredData<Platform::Vector3>>& result, float& context, const QueryOptions& options) {
    Platform::Vector3 casterPosition;
    float casterDiameter = 0.0f;
    // Without an asking unit or its world component the diameter stays 0, and a minimum range of 0
    // then excludes no cell for being too near.
    if (executer != nullptr) {
        if (auto* w = executer->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent)) {
            casterPosition = w->Transform->Position();
            casterDiameter = w->Diameter;
        }
    }
    const float half = World::WorldUtil::CellSize() / 2.0f;
    const float minSqr = MinSquared(context, casterDiameter);
    const float radius = options.Diameter / 2.0f;
    const float maxSqr = radius * radius;
    float best = -std::numeric_limits<float>::max();
    bool any = false;
    QueryScoredData<Platform::Vector3> chosen;
    for (int n = 0; n < nodeCount; ++n) {
        World::WorldNode* node = nodes[static_cast<std::size_t>(n)];
        // A node's position is its corner; half a cell on x and z leads to the centre.
        const Platform::Vector3 p = node->Position + Platform::Vector3(half, 0.0f, half);
        const float d1 = (options.PositionToStartQuery - p).sqrMagnitude();
        const float d2 = (p - casterPosition).sqrMagnitude();
        const bool qualifies = minSqr <= d1 && d1 <= maxSqr;
        const float score = Score(qualifies, d1, d2, minSqr);
        // The first node is taken whatever its score, so a non-empty walk yields a result even
        // when no cell qualifies: then the first node, with the penalty score.
        if (!any || score > best) {
            best = score;
            chosen = QueryScoredData<Platform::Vector3>{p, score, node->Position};
            any = true;
        }
    }
    if (any) result.Data.Add(chosen);
}

float FarthestPositionAroundEnemyQuery::Score(bool qualifies, float d1, float d2, float) const {
    // Distance from the start weighs double against distance from the caster: d1 = 9 and d2 = 4
    // give 14.
    return qualifies ? 2.0f * d1 - d2 : -999.0f;
}

float FarthestPositionClosestToCasterQuery::Score(bool qualifies, float d1, float d2, float minSqr) const {
    // A qualifying d1 is at least minSqr, so the first term is equal for all such cells and
    // nearness to the caster decides: minSqr = 4 and d2 = 10 give 3.
    return qualifies ? std::min(d1, minSqr) - 0.1f * d2 : -200.0f;
}

float PositionInsideRangeClosestToCasterQuery::MinSquared(float minimumRange, float casterDiameter) const {
    // A negative minimum is turned into 0, which selects the half-diameter rule; squared as it is,
    // -3 would demand a distance of 3.
    return PositionQuery::MinSquared(minimumRange < 0.0f ? 0.0f : minimumRange, casterDiameter);
}

float PositionInsideRangeClosestToCasterQuery::Score(bool qualifies, float, float d2, float) const { return qualifies ? -0.15f * d2 : -999.0f; }

}  // namespace Corvane::Gameplay::Unit::Queries
