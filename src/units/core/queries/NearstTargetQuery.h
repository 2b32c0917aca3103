#pragma once

#include "core/collections/CVHash.h"
#include "units/core/queries/IQuery.h"
#include "units/core/queries/QueryScoredData.h"

namespace Corvane::Gameplay::Unit::Queries {

// The enemies of the asking unit in the first node that holds any, scored by the squared distance of
// that node's corner from the unit plus 100 x (its attackers)^2; then the query stops. While the first
// level's tutorial plays, units without CanTakeDamage count too.
class NearstTargetQuery : public IQuery<QueryScoredData<IEntity*>, Collections::CVHash> {
public:
    // Set by the tutorial while its first level plays.
    static inline bool InitialTutorialPlaying = false;

    void Execute(IEntity* executer, std::span<World::WorldNode* const> nodes, int nodeCount, QueryResult<QueryScoredData<IEntity*>>& result,
                 Collections::CVHash& context, const QueryOptions& options) override;

protected:
    explicit NearstTargetQuery(bool allies) : _allies(allies) {}

public:
    NearstTargetQuery() : NearstTargetQuery(false) {}

private:
    bool _allies;
};

}  // namespace Corvane::Gameplay::Unit::Queries
