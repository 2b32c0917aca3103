#pragma once

#include "core/collections/CVHash.h"
#include "platform/math/Vector3.h"
#include "units/core/queries/IQuery.h"
#include "units/core/queries/QueryScoredData.h"

namespace Corvane::Gameplay::Unit::Queries {

// Where to put one more unit among others: every node is appended at its corner, scored for the
// minimum aggregator. A node already claimed (in the context's set) scores 2^31; the first free node
// (empty, or holding only the asking unit) is claimed, stops the scoring and scores -2^31; before
// that, a crowded node scores (min(1000, d) / 1000 x 0.1 + 2 x its units) x (1 + a draw in [0, 1)),
// d the squared distance of its corner from the start, and 0 after it. So the first free node wins,
// else the least crowded one near the start, with a random spread.
class CrowdNodeQuery final : public IQuery<QueryScoredData<Platform::Vector3>, Collections::CVHash> {
public:
    static CrowdNodeQuery& Instance();

    void Execute(IEntity* executer, std::span<World::WorldNode* const> nodes, int nodeCount,
                 QueryResult<QueryScoredData<Platform::Vector3>>& result, Collections::CVHash& context,
                 const QueryOptions& options) override;
};

}  // namespace Corvane::Gameplay::Unit::Queries
