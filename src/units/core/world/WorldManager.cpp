#include "units/core/world/WorldManager.h"

#include <algorithm>
#include <array>

#include "core/loop/GameLoopManager.h"
#include "platform/engine/Prefetch.h"
#include "units/UnitContext.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Gameplay::Unit::World {

// Re-bins each registered unit when its frame has come.
class WorldManager::WorldUpdate final : public GameLoop::ILateUpdatable {
public:
    bool RegisteredOnLateUpdate() const override { return _registered; }
    void SetRegisteredOnLateUpdate(bool value) override { _registered = value; }
    explicit WorldUpdate(Grid& grid) : _grid(grid) {}
    void OnLateUpdate() override {
        if (_grid.AllEntities == nullptr) return;
        const std::uint32_t frame = GameLoop::GameLoopManager::FrameCount();
        // Every unit's due frame is read every frame, from the grid's own list. One in ten is due, and
        // each re-bin reads three lines of its unit (its component, its transform, its cell list)
        // that a large crowd no longer has in the cache. So the due units wait in a short queue, in
        // the list's order: one joining is asked for, the lines of the one half the queue on are asked
        // for from it, and the oldest is re-binned, with several units' lines on their way at once.
        // A re-bin moves cell lists only, so no unit in the queue goes meanwhile. The next due frame
        // is written as a unit joins; the re-bin reads neither.
        const std::uint32_t due = frame + UpdateInfoFrameInterval;
        std::array<Components::WorldEntityComponent*, QueueLength> queue{};
        std::size_t joined = 0;
        _grid.AllEntities->ExecuteOnAllInPlace([&](BinnedUnit& entry) {
            if (entry.Due > frame) return;
            entry.Due = due;
            Platform::Prefetch(entry.Unit);
            if (joined >= QueueLength / 2) AskForRebinLines(*queue[(joined - QueueLength / 2) % QueueLength]);
            if (joined >= QueueLength) Rebin(*queue[joined % QueueLength], due);
            queue[joined % QueueLength] = entry.Unit;
            ++joined;
        });
        for (std::size_t i = joined > QueueLength ? joined - QueueLength : 0; i < joined; ++i) {
            if (i + QueueLength / 2 < joined) AskForRebinLines(*queue[(i + QueueLength / 2) % QueueLength]);
            Rebin(*queue[i % QueueLength], due);
        }
    }

private:
    static constexpr std::size_t QueueLength = 8;
    static void AskForRebinLines(const Components::WorldEntityComponent& unit) {
        if (unit.Transform != nullptr) Platform::Prefetch(&unit.Transform->LocalPosition());
        if (!unit.CurrentNodes.Items.empty()) Platform::Prefetch(unit.CurrentNodes.Items.data());
    }
    static void Rebin(Components::WorldEntityComponent& unit, std::uint32_t due) {
        unit.UpdateInfoTargetFrame = due;
        UpdateEntityInformation(unit);
    }
    Grid& _grid;
    bool _registered = false;
};

WorldManager::Grid::Grid() = default;

WorldManager::Grid::~Grid() {
    if (Update != nullptr && Update->RegisteredOnLateUpdate()) GameLoop::GameLoopManager::UnregisterLateUpdate(Update.get());
    // A unit leaves the list when it goes, so the ones listed are alive: none keeps a node of this grid.
    if (AllEntities != nullptr) AllEntities->ExecuteOnAll([](const BinnedUnit& entry) { entry.Unit->CurrentNodes.Clear(); });
    // The cell table is this context's too, and goes with it.
}

WorldManager::Grid& WorldManager::State() { return UnitContext::StateOf<Grid>(); }

void WorldManager::SetupWithWorldCacheData(WorldCacheData data) {
    Grid& grid = State();
    Release();
    grid.WorldSize = data.WorldSize;
    grid.CellSize = data.CellSize;
    grid.Data = std::make_unique<WorldCacheData>(std::move(data));
    grid.World = std::make_unique<WorldGraph>();
    const auto count = grid.Data->Nodes.size();
    grid.NodeResults.assign(count, nullptr);
    grid.QueryNodes.assign(count, nullptr);
    grid.SpareNodes.assign(SpareNodeLists, std::vector<WorldNode*>(SpareNodeRoom, nullptr));
    grid.AllEntities = std::make_unique<Collections::CVCollection<BinnedUnit>>(MaxEntityCount);
    grid.World->NodeById = Collections::CVCollection<WorldNode*>(std::max<int>(1, static_cast<int>(count)));
    for (auto& node : grid.Data->Nodes) grid.World->NodeById.Add(node.Id, &node);
    const int half = grid.CellSize > 0 ? grid.CellSize * ((grid.WorldSize / grid.CellSize) / 2) : 0;
    WorldUtil::Setup(&grid.World->NodeById, static_cast<float>(grid.CellSize), half);
    grid.Update = std::make_unique<WorldUpdate>(grid);
    GameLoop::GameLoopManager::RegisterLateUpdate(grid.Update.get());
}

void WorldManager::Release() {
    Grid& grid = State();
    WorldUtil::Release();
    if (grid.Update != nullptr) {
        if (grid.Update->RegisteredOnLateUpdate()) GameLoop::GameLoopManager::UnregisterLateUpdate(grid.Update.get());
        grid.Update.reset();
    }
    if (grid.AllEntities != nullptr) {
        grid.AllEntities->ExecuteOnAll([](const BinnedUnit& entry) { entry.Unit->CurrentNodes.Clear(); });
        grid.AllEntities->Clear();
    }
    grid.AllEntities.reset();
    if (grid.World != nullptr) grid.World->NodeById.Clear();
    grid.World.reset();
    grid.Data.reset();
    grid.NodeResults.clear();
    grid.QueryNodes.clear();
    grid.SpareNodes.clear();
    // The sizes are the level's grid's: none is left to measure once it has gone.
    grid.CellSize = 0;
    grid.WorldSize = 0;
}

void WorldManager::Bin(Components::WorldEntityComponent& component) {
    Grid& grid = State();
    if (component.Transform == nullptr) return;
    const int count = WorldUtil::GetNodeIdByPosition(std::span<WorldNode*>(grid.NodeResults), component.Transform->Position(), component.Diameter);
    // A unit set up with less room than the cells it covers (a footprint below a cell gets none) takes
    // kept storage rather than growing its list while the frame runs.
    auto& nodes = component.CurrentNodes;
    if (nodes.Count == 0 && nodes.Capacity() < count && count <= SpareNodeRoom && !grid.SpareNodes.empty()) {
        nodes.Items.swap(grid.SpareNodes.back());
        grid.SpareNodes.pop_back();
    }
    for (int i = 0; i < count; ++i) {
        WorldNode* node = grid.NodeResults[static_cast<std::size_t>(i)];
        node->Entities.Add(&component);
        component.CurrentNodes.Add(node);
    }
}

void WorldManager::AddEntity(Components::WorldEntityComponent& component) {
    Grid& grid = State();
    if (grid.World == nullptr) return;
    if (grid.AllEntities->Contains(component.Id)) {
        UpdateEntityInformation(component);
        return;
    }
    Bin(component);
    grid.AllEntities->Add(component.Id, BinnedUnit{&component, component.UpdateInfoTargetFrame});
}

void WorldManager::RemoveEntity(Components::WorldEntityComponent& component) {
    Grid& grid = State();
    for (int i = 0; i < component.CurrentNodes.Count; ++i) component.CurrentNodes[i]->Entities.Remove(&component);
    if (grid.AllEntities != nullptr) grid.AllEntities->Remove(component.Id);
    component.CurrentNodes.Clear();
}

void WorldManager::UpdateEntityInformation(Components::WorldEntityComponent& component) {
    Grid& grid = State();
    // A unit still over the very cells it is binned in stays where it is: most of a crowd has not
    // crossed a cell border since its last re-bin, and leaving and re-entering each cell's list costs
    // a walk of that list and a write to it for nothing.
    if (grid.World != nullptr && component.Transform != nullptr) {
        const int count = WorldUtil::GetNodeIdByPosition(std::span<WorldNode*>(grid.NodeResults), component.Transform->Position(), component.Diameter);
        bool same = count == component.CurrentNodes.Count;
        for (int i = 0; same && i < count; ++i) same = component.CurrentNodes[i] == grid.NodeResults[static_cast<std::size_t>(i)];
        if (same) return;
    }
    for (int i = 0; i < component.CurrentNodes.Count; ++i) component.CurrentNodes[i]->Entities.Remove(&component);
    component.CurrentNodes.Clear();
    if (grid.World != nullptr) Bin(component);
}

}  // namespace Corvane::Gameplay::Unit::World
