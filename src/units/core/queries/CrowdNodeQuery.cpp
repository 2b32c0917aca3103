#include "units/core/queries/CrowdNodeQuery.h"

#include <algorithm>

#include "core/util/CVRandom.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Gameplay::Unit::Queries {

namespace {

constexpr float Claimed = 2147483648.0f;

// No unit but the asking one stands on the node.
bool IsFree(const World::WorldNode& node, const IEntity* executer) {
    for (int i = 0; i < node.Entities.Count; ++i) {
        if (node.Entities[i]->Entity() != executer || executer == nullptr) return false;
    }
    return true;
}

// Made as the program loads, not at its first use: a first use in a fight would register its
// destructor then, and the exit list grows by allocating.
CrowdNodeQuery crowdNodeQuery;

}  // namespace

CrowdNodeQuery& CrowdNodeQuery::Instance() { return crowdNodeQuery; }

void CrowdNodeQuery::Execute(IEntity* executer, std::span<World::WorldNode* const> nodes, int nodeCount,
                             QueryResult<QueryScoredData<Platform::Vector3>>& result, Collections::CVHash& context,
                             const QueryOptions& options) {
    for (int n = 0; n < nodeCount; ++n) {
        World::WorldNode* node = nodes[static_cast<std::size_t>(n)];
        float score = 0.0f;
        if (context.Contains(node->Id)) {
            score = Claimed;
        } else if (IsFree(*node, executer)) {
            context.Add(node->Id);
            result.StopQuery = true;
            score = -Claimed;
        } else if (!result.StopQuery) {
            const float d = (options.PositionToStartQuery - node->Position).sqrMagnitude();
            const float spread = 1.0f + static_cast<float>(Wrappers::CVRandom::GlobalRandom().NextDouble());
            score = (std::min(1000.0f, d) / 1000.0f * 0.1f + 2.0f * static_cast<float>(node->Entities.Count)) * spread;
        }
        result.Data.Add(QueryScoredData<Platform::Vector3>{node->Position, score, node->Position});
    }
}

}  // namespace Corvane::Gameplay::Unit::Queries
