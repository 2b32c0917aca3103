#pragma once

#include "units/core/queries/IQuery.h"
#include "units/core/queries/QueryScoredData.h"

namespace Corvane::Gameplay::Unit::Queries {

// The shared walk of the three position queries: every node's centre is scored, the strictly best
// one (the first on a tie) is appended. A cell qualifies when its squared distance d1 from the start
// lies between the minimum range squared and (Diameter / 2)^2; d2 is its squared distance from the
// asking unit. The context is the minimum range.
class PositionQuery : public IQuery<QueryScoredData<Platform::Vector3>, float> {
public:
    void Execute(IEntity* executer, std::span<World::WorldNode* const> nodes, int nodeCount,
                 QueryResult<QueryScoredData<Platform::Vector3>>& result, float& context, const QueryOptions& options) override;

protected:
    virtual float MinSquared(float minimumRange, float casterDiameter) const;
    virtual float Score(bool qualifies, float d1, float d2, float minSqr) const = 0;
};

class FarthestPositionAroundEnemyQuery final : public PositionQuery {
protected:
    float Score(bool qualifies, float d1, float d2, float minSqr) const override;
};

class FarthestPositionClosestToCasterQuery final : public PositionQuery {
protected:
    float Score(bool qualifies, float d1, float d2, float minSqr) const override;
};

class PositionInsideRangeClosestToCasterQuery final : public PositionQuery {
protected:
    float MinSquared(float minimumRange, float casterDiameter) const override;
    float Score(bool qualifies, float d1, float d2, float minSqr) const override;
};

}  // namespace Corvane::Gameplay::Unit::Queries
