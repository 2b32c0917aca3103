#pragma once

#include "core/collections/CVList.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Unit::Queries {

// A reusable result buffer of grid queries, owned by its caller, who clears Data (and StopQuery)
// after reading it.
template <class T>
class QueryResult {
public:
    QueryResult() = default;
    explicit QueryResult(int capacity) : Data(capacity) {}

    int Id = 0;
    IEntity* Executer = nullptr;
    Collections::CVList<T> Data;
    bool StopQuery = false;
    float MaxScore = 0.0f;
    float MinScore = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::Queries
