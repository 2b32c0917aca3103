#include "units/core/world/WorldManager.h"

#include <algorithm>

#include "core/loop/GameLoopManager.h"
#include "platform/engine/Prefetch.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Gameplay::Unit::World {

// Re-bins each registered unit when its frame has come.
class WorldManager::WorldUpdate final : public GameLoop::ILateUpdatable {
public:
    bool RegisteredOnLateUpdate() const override { return _registered; }
    void SetRegisteredOnLateUpdate(bool value) override { _registered = value; }
    void OnLateUpdate() override {
        if (_allEntities == nullptr) return;
        const std::uint32_t frame = GameLoop::GameLoopManager::FrameCount();
        // Every unit's due frame is read every frame, one line of each of a crowd that outgrows the
        // cache: the one a few units on is asked for first.
        _allEntities->ExecuteOnAll(
            [frame](Components::WorldEntityComponent* unit) {
                if (unit->UpdateInfoTargetFrame <= frame) {
                    UpdateEntityInformation(*unit);
                    unit->UpdateInfoTargetFrame = frame + UpdateInfoFrameInterval;
                }
            },
            [](const Components::WorldEntityComponent* unit) { Platform::Prefetch(&unit->UpdateInfoTargetFrame); }, 4);
    }

private:
    bool _registered = false;
};

void WorldManager::SetupWithWorldCacheData(WorldCacheData data) {
    Release();
    WorldSize = data.WorldSize;
    CellSize = data.CellSize;
    _data = std::make_unique<WorldCacheData>(std::move(data));
    _world = std::make_unique<WorldGraph>();
    const auto count = _data->Nodes.size();
    _nodeResults.assign(count, nullptr);
    _queryNodes.assign(count, nullptr);
    _allEntities = std::make_unique<Collections::CVCollection<Components::WorldEntityComponent*>>(MaxEntityCount);
    _world->NodeById = Collections::CVCollection<WorldNode*>(std::max<int>(1, static_cast<int>(count)));
    for (auto& node : _data->Nodes) _world->NodeById.Add(node.Id, &node);
    const int half = CellSize > 0 ? CellSize * ((WorldSize / CellSize) / 2) : 0;
    WorldUtil::Setup(&_world->NodeById, static_cast<float>(CellSize), half);
    _worldUpdate = std::make_unique<WorldUpdate>();
    GameLoop::GameLoopManager::RegisterLateUpdate(_worldUpdate.get());
}

void WorldManager::Release() {
    WorldUtil::Release();
    if (_worldUpdate != nullptr) {
        if (_worldUpdate->RegisteredOnLateUpdate()) GameLoop::GameLoopManager::UnregisterLateUpdate(_worldUpdate.get());
        _worldUpdate.reset();
    }
    if (_allEntities != nullptr) {
        _allEntities->ExecuteOnAll([](Components::WorldEntityComponent* unit) { unit->CurrentNodes.Clear(); });
        _allEntities->Clear();
    }
    _allEntities.reset();
    if (_world != nullptr) _world->NodeById.Clear();
    _world.reset();
    _data.reset();
    _nodeResults.clear();
    _queryNodes.clear();
    // The sizes are the level's grid's: none is left to measure once it has gone.
    CellSize = 0;
    WorldSize = 0;
}

void WorldManager::Bin(Components::WorldEntityComponent& component) {
    if (component.Transform == nullptr) return;
    const int count = WorldUtil::GetNodeIdByPosition(std::span<WorldNode*>(_nodeResults), component.Transform->Position(), component.Diameter);
    for (int i = 0; i < count; ++i) {
        WorldNode* node = _nodeResults[static_cast<std::size_t>(i)];
        node->Entities.Add(&component);
        component.CurrentNodes.Add(node);
    }
}

void WorldManager::AddEntity(Components::WorldEntityComponent& component) {
    if (_world == nullptr) return;
    if (_allEntities->Contains(component.Id)) {
        UpdateEntityInformation(component);
        return;
    }
    Bin(component);
    _allEntities->Add(component.Id, &component);
}

void WorldManager::RemoveEntity(Components::WorldEntityComponent& component) {
    for (int i = 0; i < component.CurrentNodes.Count; ++i) component.CurrentNodes[i]->Entities.Remove(&component);
    if (_allEntities != nullptr) _allEntities->Remove(component.Id);
    component.CurrentNodes.Clear();
}

void WorldManager::UpdateEntityInformation(Components::WorldEntityComponent& component) {
    // A unit still over the very cells it is binned in stays where it is: most of a crowd has not
    // crossed a cell border since its last re-bin, and leaving and re-entering each cell's list costs
    // a walk of that list and a write to it for nothing.
    if (_world != nullptr && component.Transform != nullptr) {
        const int count = WorldUtil::GetNodeIdByPosition(std::span<WorldNode*>(_nodeResults), component.Transform->Position(), component.Diameter);
        bool same = count == component.CurrentNodes.Count;
        for (int i = 0; same && i < count; ++i) same = component.CurrentNodes[i] == _nodeResults[static_cast<std::size_t>(i)];
        if (same) return;
    }
    for (int i = 0; i < component.CurrentNodes.Count; ++i) component.CurrentNodes[i]->Entities.Remove(&component);
    component.CurrentNodes.Clear();
    if (_world != nullptr) Bin(component);
}

}  // namespace Corvane::Gameplay::Unit::World
