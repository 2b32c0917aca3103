#pragma once

#include <memory>

#include "core/collections/CVHash.h"
#include "units/core/queries/MinScoreQueryAggregator.h"
#include "units/core/queries/NearstTargetQuery.h"
#include "units/core/queries/QueryResult.h"
#include "units/core/skills/ITargetCalculator.h"

namespace Corvane::Gameplay::Unit::Skills {

// The shared state of the calculators that run a nearest-unit grid query: the query, the minimum
// aggregator, a reusable result (room for 10) and the set of visited ids, all cleared after each run.
class QueryTargetCalculator : public ITargetCalculator {
public:
    void Setup() override;
    void Release() override;

protected:
    virtual std::unique_ptr<Queries::NearstTargetQuery> MakeQuery() const;
    void ClearRun();
    // The nearest-unit query once over the cells the options cover (no rings).
    void RunAreaQuery(IEntity& entity);

    std::unique_ptr<Queries::NearstTargetQuery> Query;
    std::unique_ptr<Queries::MinScoreQueryAggregator<IEntity*>> Aggregator;
    std::unique_ptr<Queries::QueryResult<Queries::QueryScoredData<IEntity*>>> Result;
    std::unique_ptr<Collections::CVHash> Context;
};

// Nearest enemy by rings of cells outward; among the nearest, the least attacked (the first on a tie).
class NearstTargetCalculator : public QueryTargetCalculator {
public:
    bool CalculatePossibleTargets(IEntity& entity, TargetPriority* priorities, int prioritiesCount) override;
};

// The same steps; nothing in the game creates it.
class HighestAttackTargetCalculator final : public NearstTargetCalculator {};

// Nearest member of the unit's own team.
class NearestAllyCalculator final : public NearstTargetCalculator {
protected:
    std::unique_ptr<Queries::NearstTargetQuery> MakeQuery() const override;
};

// The enemy to disable among the first cell of enemies the area holds: each one not disabled whose
// score (health + defence, healers 1000 lower; the maximum priority while it loses more than its
// health) is below the maximum priority is taken, and the last one taken is the answer.
class RangedSupportTargetCalculator final : public QueryTargetCalculator {
public:
    bool CalculatePossibleTargets(IEntity& entity, TargetPriority* priorities, int prioritiesCount) override;
};

// A melee target among the first cell of enemies the area holds: each living one is scored (health +
// defence, +1000 while losing health, times -10 when disabled) and taken; the last one taken is the
// answer.
class MeleeDPSTargetCalculator final : public QueryTargetCalculator {
public:
    bool CalculatePossibleTargets(IEntity& entity, TargetPriority* priorities, int prioritiesCount) override;
};

}  // namespace Corvane::Gameplay::Unit::Skills
