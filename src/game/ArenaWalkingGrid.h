#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace Platform::Pathfinding {
class PathFinder;
}

namespace Corvane::Game {

// The arena's walking grid: a square of walkable cells of one unit each, centred on the arena's
// middle, the path finder the battle's units walk by while the arena lives.
class ArenaWalkingGrid final : public Platform::Component {
public:
    static constexpr int Cells = 40;

    ArenaWalkingGrid();
    // A copy of the arena's layout makes its own grid as it wakes.
    ArenaWalkingGrid(const ArenaWalkingGrid& other);
    ~ArenaWalkingGrid() override;
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Platform::Pathfinding::PathFinder> _finder;
};

}  // namespace Corvane::Game
