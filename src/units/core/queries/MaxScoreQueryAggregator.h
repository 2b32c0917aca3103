#pragma once

#include "units/core/queries/IQueryResultAggregator.h"
#include "units/core/queries/QueryScoredData.h"

namespace Corvane::Gameplay::Unit::Queries {

// The entry with the highest score (the first of equal ones); a zeroed record when empty. Records the
// highest and lowest score seen. One shared instance per T.
template <class T>
class MaxScoreQueryAggregator final : public IQueryResultAggregator<QueryScoredData<T>> {
public:
    static MaxScoreQueryAggregator& Instance() {
        static MaxScoreQueryAggregator instance;
        return instance;
    }

    QueryScoredData<T> Aggregate(QueryResult<QueryScoredData<T>>& result) override {
        if (result.Data.Count == 0) return {};
        int best = 0;
        float max = result.Data[0].Score;
        float min = max;
        for (int i = 1; i < result.Data.Count; ++i) {
            const float s = result.Data[i].Score;
            if (s > max) {
                max = s;
                best = i;
            }
            if (s < min) min = s;
        }
        result.MaxScore = max;
        result.MinScore = min;
        return result.Data[best];
    }
};

}  // namespace Corvane::Gameplay::Unit::Queries
