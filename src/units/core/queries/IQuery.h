#pragma once

#include <span>

#include "units/core/queries/QueryOptions.h"
#include "units/core/queries/QueryResult.h"
#include "units/core/world/WorldNode.h"

namespace Corvane::Gameplay::Unit::Queries {

// One kind of grid query: it examines the first nodeCount nodes and appends entries to result.Data.
template <class T, class C>
class IQuery {
public:
    virtual ~IQuery() = default;
    virtual void Execute(IEntity* executer, std::span<World::WorldNode* const> nodes, int nodeCount, QueryResult<T>& result, C& context,
                         const QueryOptions& options) = 0;
};

}  // namespace Corvane::Gameplay::Unit::Queries
