#pragma once

#include "units/core/queries/EntitiesByTeamInAreaWrapper.h"
#include "units/core/queries/IQuery.h"

namespace Corvane::Gameplay::Unit::Queries {

// Units of a team mask inside the circle of the options (centre taken at height 0), each once.
// Every unit looked at is marked in the context's set, also one outside the circle.
class EntitiesByTeamInAreaQuery final : public IQuery<IEntity*, EntitiesByTeamInAreaWrapper> {
public:
    void Execute(IEntity* executer, std::span<World::WorldNode* const> nodes, int nodeCount, QueryResult<IEntity*>& result,
                 EntitiesByTeamInAreaWrapper& context, const QueryOptions& options) override;
};

}  // namespace Corvane::Gameplay::Unit::Queries
