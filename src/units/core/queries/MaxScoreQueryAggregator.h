#pragma once

#include "units/core/queries/ScoreQueryAggregator.h"

namespace Corvane::Gameplay::Unit::Queries {

// The entry with the highest score (the first of equal ones); one shared instance per T.
template <class T>
class MaxScoreQueryAggregator final : public ScoreQueryAggregator<T, false> {
public:
    static MaxScoreQueryAggregator& Instance() {
        static MaxScoreQueryAggregator instance;
        return instance;
    }
};

}  // namespace Corvane::Gameplay::Unit::Queries
