#pragma once

#include "units/core/queries/ScoreQueryAggregator.h"

namespace Corvane::Gameplay::Unit::Queries {

// The entry with the lowest score (the first of equal ones).
template <class T>
class MinScoreQueryAggregator final : public ScoreQueryAggregator<T, true> {};

}  // namespace Corvane::Gameplay::Unit::Queries
