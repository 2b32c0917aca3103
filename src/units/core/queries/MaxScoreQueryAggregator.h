#pragma once

#include "units/core/queries/ScoreQueryAggregator.h"

namespace Corvane::Gameplay::Unit::Queries {

// The entry with the highest score (the first of equal ones); one shared instance per T.
template <class T>
class MaxScoreQueryAggregator final : public ScoreQueryAggregator<T, false> {
public:
    static MaxScoreQueryAggregator& Instance() { return _instance; }

private:
    // Made as the program loads, not at its first use: a first use in a fight would register its
    // destructor then, and the exit list grows by allocating.
    static MaxScoreQueryAggregator _instance;
};

template <class T>
MaxScoreQueryAggregator<T> MaxScoreQueryAggregator<T>::_instance;

}  // namespace Corvane::Gameplay::Unit::Queries
