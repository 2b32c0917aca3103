/*
 * Reduces a query's result to a single component, so the order in which entries were appended
 * decides the outcome.
 */
#pragma once

#include "units/core/queries/IQueryResultAggregator.h"

namespace Corvane::Gameplay::Unit::Components {
class WorldEntityComponent;
}

namespace Corvane::Gameplay::Unit::Queries {

// The first entry, or none.
class FirstResultAggregator final : public IQueryResultAggregator<Components::WorldEntityComponent*> {
public:
    Components::WorldEntityComponent* Aggregate(QueryResult<Components::WorldEntityComponent*>& result) override {
        // Tests the count first, since an empty list has no entry 0.
        return result.Data.Count == 0 ? nullptr : result.Data[0];
    }
};

}  // namespace Corvane::Gameplay::Unit::Queries
