#pragma once

#include "units/core/queries/EntitiesOutsideAreaWrapper.h"
#include "units/core/queries/IQuery.h"

namespace Corvane::Gameplay::Unit::Queries {

// Units of any team on the nodes that lie farther than the radius from the centre, each once.
class EntitiesOutsideAreaQuery final : public IQuery<IEntity*, EntitiesOutsideAreaWrapper> {
public:
    void Execute(IEntity* executer, std::span<World::WorldNode* const> nodes, int nodeCount, QueryResult<IEntity*>& result,
                 EntitiesOutsideAreaWrapper& context, const QueryOptions& options) override;
};

}  // namespace Corvane::Gameplay::Unit::Queries
