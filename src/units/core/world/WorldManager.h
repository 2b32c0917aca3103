#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/collections/CVCollection.h"
#include "core/loop/ILateUpdatable.h"
#include "units/core/queries/IQuery.h"
#include "units/core/queries/IQueryResultAggregator.h"
#include "units/core/world/WorldCacheData.h"
#include "units/core/world/WorldGraph.h"
#include "units/core/world/WorldUtil.h"

namespace Corvane::Gameplay::Unit::Components {
class WorldEntityComponent;
}

namespace Corvane::Gameplay::Unit::World {

// The world grid of the running level: its nodes, the units binned into them (re-binned every 10
// frames in the late pass, start frames spread at random) and the query engine over them. One per
// level scene, from SetupWithWorldCacheData to Release. Queries share two node buffers, so a query
// must not start another from inside Execute.
class WorldManager {
public:
    static constexpr std::uint32_t UpdateInfoFrameInterval = 10;
    static constexpr int MaxEntityCount = 100;

    static inline int CellSize = 0;
    static inline int WorldSize = 0;

    static void SetupWithWorldCacheData(WorldCacheData data);
    static void Release();
    static bool IsSetup() { return _world != nullptr; }
    static WorldGraph* World() { return _world.get(); }
    static Collections::CVCollection<Components::WorldEntityComponent*>* AllEntities() { return _allEntities.get(); }

    static void AddEntity(Components::WorldEntityComponent& component);
    static void RemoveEntity(Components::WorldEntityComponent& component);
    static void UpdateEntityInformation(Components::WorldEntityComponent& component);

    // Runs the query once over the cells the options' square covers; without an aggregator the answer
    // is T's default and the caller reads result.Data.
    template <class T, class C>
    static T ExecuteAreaQuery(IEntity* executer, Queries::IQuery<T, C>& query, Queries::IQueryResultAggregator<T>* aggregator,
                              Queries::QueryResult<T>& result, C& context, const Queries::QueryOptions& options) {
        result.Executer = executer;
        if (_world == nullptr) return aggregator != nullptr ? aggregator->Aggregate(result) : T{};
        const int count = WorldUtil::GetNodeIdByPosition(std::span<WorldNode*>(_nodeResults), options.PositionToStartQuery, options.Diameter);
        if (count > 0) {
            std::copy_n(_nodeResults.begin(), count, _queryNodes.begin());
            query.Execute(executer, std::span<WorldNode* const>(_queryNodes), count, result, context, options);
        }
        return aggregator != nullptr ? aggregator->Aggregate(result) : T{};
    }

    // Runs the query on rings of cells growing outward from the options' position until it sets
    // StopQuery or the diameter is covered.
    template <class T, class C>
    static T ExecuteRadialQuery(IEntity* executer, Queries::IQuery<T, C>& query, Queries::IQueryResultAggregator<T>* aggregator,
                                Queries::QueryResult<T>& result, C& context, const Queries::QueryOptions& options) {
        result.Executer = executer;
        if (_world != nullptr && CellSize > 0) {
            const int s = CellSize;
            const float radius = options.Diameter / 2.0f;
            // Ring k is the border of the square of side (2k + 1) cells around the start: every ring
            // is visited once, whatever the cell size.
            for (int k = 0; static_cast<float>(k * s) <= radius; ++k) {
                const int count = WorldUtil::GetRadialNodeIdByPosition(std::span<WorldNode*>(_nodeResults), options.PositionToStartQuery,
                                                                       static_cast<float>((2 * k + 1) * s));
                if (count > 0) {
                    std::copy_n(_nodeResults.begin(), count, _queryNodes.begin());
                    query.Execute(executer, std::span<WorldNode* const>(_queryNodes), count, result, context, options);
                }
                if (result.StopQuery) break;
            }
        }
        return aggregator != nullptr ? aggregator->Aggregate(result) : T{};
    }

private:
    class WorldUpdate;
    static void Bin(Components::WorldEntityComponent& component);

    static inline std::unique_ptr<WorldCacheData> _data;
    static inline std::unique_ptr<WorldGraph> _world;
    static inline std::unique_ptr<Collections::CVCollection<WorldNode*>> _nodeById;
    static inline std::unique_ptr<Collections::CVCollection<Components::WorldEntityComponent*>> _allEntities;
    static inline std::vector<WorldNode*> _nodeResults;
    static inline std::vector<WorldNode*> _queryNodes;
    static inline std::unique_ptr<GameLoop::ILateUpdatable> _worldUpdate;
};

}  // namespace Corvane::Gameplay::Unit::World
