/*
 * Builds the path finder with a fully walkable grid on waking and offers it as an engine service
 * until the component is destroyed.
 */
#include "game/ArenaWalkingGrid.h"

#include "platform/engine/Engine.h"
#include "platform/pathfinding/PathFinder.h"

namespace Corvane::Game {

ArenaWalkingGrid::ArenaWalkingGrid() = default;
ArenaWalkingGrid::ArenaWalkingGrid(const ArenaWalkingGrid& other) : Platform::Component(other) {}
ArenaWalkingGrid::~ArenaWalkingGrid() = default;

void ArenaWalkingGrid::Awake() {
    if (_finder != nullptr) return;
    _finder = std::make_unique<Platform::Pathfinding::PathFinder>();
    _finder->MakeActive();
    auto& graph = _finder->AddGridGraph(Cells, Cells, 1.0f, Platform::Vector3::zero);
    for (int z = 0; z < Cells; ++z) {
        for (int x = 0; x < Cells; ++x) graph.SetWalkable(x, z, true);
    }
    Platform::Engine::AddService(_finder.get());
}

void ArenaWalkingGrid::OnDestroy() {
    if (_finder == nullptr) return;
    // The engine was given a raw pointer, so the service is withdrawn before the finder is freed.
    Platform::Engine::RemoveService(_finder.get());
    _finder.reset();
}

}  // namespace Corvane::Game
