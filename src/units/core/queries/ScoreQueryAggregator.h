#pragma once

#include "units/core/queries/IQueryResultAggregator.h"
#include "units/core/queries/QueryScoredData.h"

namespace Corvane::Gameplay::Unit::Queries {

// The entry whose score is strictly better than every earlier one (the first of equal ones wins); a
// zeroed record when empty. Records the lowest and highest score seen.
template <class T, bool PreferLower>
class ScoreQueryAggregator : public IQueryResultAggregator<QueryScoredData<T>> {
public:
    QueryScoredData<T> Aggregate(QueryResult<QueryScoredData<T>>& result) override {
        if (result.Data.Count == 0) return {};
        int best = 0;
        float min = result.Data[0].Score;
        float max = min;
        for (int i = 1; i < result.Data.Count; ++i) {
            const float s = result.Data[i].Score;
            if (PreferLower ? s < min : s > max) best = i;
            if (s < min) min = s;
            if (s > max) max = s;
        }
        result.MinScore = min;
        result.MaxScore = max;
        return result.Data[best];
    }
};

}  // namespace Corvane::Gameplay::Unit::Queries
