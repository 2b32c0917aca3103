#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/collections/CVCollection.h"
#include "core/registry/ContextStates.h"
#include "core/loop/ILateUpdatable.h"
#include "units/core/queries/IQuery.h"
#include "units/core/queries/IQueryResultAggregator.h"
#include "units/core/world/WorldCacheData.h"
#include "units/core/world/WorldGraph.h"
#include "units/core/world/WorldUtil.h"
#include "units/UnitStateSlot.h"

namespace Corvane::Gameplay::Unit::Components {
class WorldEntityComponent;
}

namespace Corvane::Gameplay::Unit::World {

// The world grid of the running level: its nodes, the units binned into them (re-binned every 10
// frames in the late pass, start frames spread at random) and the query engine over them. One per
// level scene, from SetupWithWorldCacheData to Release, kept in the running fight's unit context (its
// Grid), so none is left once the fight has gone. Queries share two node buffers, so a query must not
// start another from inside Execute.
class WorldManager {
public:
    static constexpr std::uint32_t UpdateInfoFrameInterval = 10;
    static constexpr int MaxEntityCount = 100;
    // Cells a footprint no wider than a cell can straddle.
    static constexpr int SpareNodeRoom = 4;
    // Lists of that room the grid makes at its set-up for the units woken while the fight runs.
    static constexpr int SpareNodeLists = 32;

    // A unit on the grid and the frame of its next re-bin (its component's UpdateInfoTargetFrame, kept
    // here beside the others' as well): the late pass reads every unit's due frame every frame, and
    // side by side they take a line for every eight units rather than a line of each unit.
    struct BinnedUnit {
        Components::WorldEntityComponent* Unit = nullptr;
        std::uint32_t Due = 0u;
        // An empty slot is one without a unit: the walk tells it from the entry it reads anyway.
        bool operator==(std::nullptr_t) const { return Unit == nullptr; }
    };

    // The running fight's grid. Its end unhooks what it registered outside (the late pass, the node
    // table of the position maths) when no release did.
    struct Grid final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::WorldGrid;
        Grid();
        ~Grid() override;
        int CellSize = 0;
        int WorldSize = 0;
        std::unique_ptr<WorldCacheData> Data;
        std::unique_ptr<WorldGraph> World;
        std::unique_ptr<Collections::CVCollection<BinnedUnit>> AllEntities;
        std::vector<WorldNode*> NodeResults;
        std::vector<WorldNode*> QueryNodes;
        // Storage of SpareNodeRoom cells each, handed to a unit whose cell list is too short when it
        // is binned, in place of the list growing in the fight's frame.
        std::vector<std::vector<WorldNode*>> SpareNodes;
        std::unique_ptr<GameLoop::ILateUpdatable> Update;
    };
    static Grid& State();
    // The grid's sizes (0 without a grid).
    static int CellSize() { return State().CellSize; }
    static int WorldSize() { return State().WorldSize; }

    static void SetupWithWorldCacheData(WorldCacheData data);
    static void Release();
    static bool IsSetup() { return State().World != nullptr; }
    static WorldGraph* World() { return State().World.get(); }
    static Collections::CVCollection<BinnedUnit>* AllEntities() { return State().AllEntities.get(); }

    static void AddEntity(Components::WorldEntityComponent& component);
    static void RemoveEntity(Components::WorldEntityComponent& component);
    static void UpdateEntityInformation(Components::WorldEntityComponent& component);

    // Runs the query once over the cells the options' square covers; without an aggregator the answer
    // is T's default and the caller reads result.Data.
    template <class T, class C>
    static T ExecuteAreaQuery(IEntity* executer, Queries::IQuery<T, C>& query, Queries::IQueryResultAggregator<T>* aggregator,
                              Queries::QueryResult<T>& result, C& context, const Queries::QueryOptions& options) {
        result.Executer = executer;
        Grid& grid = State();
        if (grid.World == nullptr) return aggregator != nullptr ? aggregator->Aggregate(result) : T{};
        const int count = WorldUtil::GetNodeIdByPosition(std::span<WorldNode*>(grid.NodeResults), options.PositionToStartQuery, options.Diameter);
        if (count > 0) {
            std::copy_n(grid.NodeResults.begin(), count, grid.QueryNodes.begin());
            query.Execute(executer, std::span<WorldNode* const>(grid.QueryNodes), count, result, context, options);
        }
        return aggregator != nullptr ? aggregator->Aggregate(result) : T{};
    }

    // Runs the query on rings of cells growing outward from the options' position until it sets
    // StopQuery or the diameter is covered.
    template <class T, class C>
    static T ExecuteRadialQuery(IEntity* executer, Queries::IQuery<T, C>& query, Queries::IQueryResultAggregator<T>* aggregator,
                                Queries::QueryResult<T>& result, C& context, const Queries::QueryOptions& options) {
        result.Executer = executer;
        Grid& grid = State();
        if (grid.World != nullptr && grid.CellSize > 0) {
            const int s = grid.CellSize;
            const float radius = options.Diameter / 2.0f;
            // Ring k is the border of the square of side (2k + 1) cells around the start: every ring
            // is visited once, whatever the cell size.
            for (int k = 0; static_cast<float>(k * s) <= radius; ++k) {
                const int count = WorldUtil::GetRadialNodeIdByPosition(std::span<WorldNode*>(grid.NodeResults), options.PositionToStartQuery,
                                                                       static_cast<float>((2 * k + 1) * s));
                if (count > 0) {
                    std::copy_n(grid.NodeResults.begin(), count, grid.QueryNodes.begin());
                    query.Execute(executer, std::span<WorldNode* const>(grid.QueryNodes), count, result, context, options);
                }
                if (result.StopQuery) break;
            }
        }
        return aggregator != nullptr ? aggregator->Aggregate(result) : T{};
    }

private:
    class WorldUpdate;
    static void Bin(Components::WorldEntityComponent& component);

};

}  // namespace Corvane::Gameplay::Unit::World
