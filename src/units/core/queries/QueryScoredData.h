#pragma once

#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Unit::Queries {

// A found unit or position with its score and the corner of the cell it came from.
template <class T>
struct QueryScoredData {
    T Data{};
    float Score = 0.0f;
    Platform::Vector3 NodePosition;

    friend bool operator==(const QueryScoredData& a, const QueryScoredData& b) {
        return a.Data == b.Data && a.Score == b.Score && a.NodePosition == b.NodePosition;
    }
};

}  // namespace Corvane::Gameplay::Unit::Queries
