#pragma once

#include "units/core/queries/QueryResult.h"

namespace Corvane::Gameplay::Unit::Queries {

// Picks one entry of a query's result.
template <class T>
class IQueryResultAggregator {
public:
    virtual ~IQueryResultAggregator() = default;
    virtual T Aggregate(QueryResult<T>& queryResults) = 0;
};

}  // namespace Corvane::Gameplay::Unit::Queries
