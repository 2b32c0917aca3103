#pragma once

#include <string>

#include "platform/engine/GameObject.h"

namespace TestSupport {

// The static rules a level scene sets up before its units, in its order, and releases after: the
// frame loop (driven by a scene object, so Engine::Step runs it), the unit register, the combat,
// healing and name rules, the animation timeline, and a world grid of every cell of a square world.
class UnitLevel {
public:
    explicit UnitLevel(int worldSize = 40, int cellSize = 2);
    ~UnitLevel();
    UnitLevel(const UnitLevel&) = delete;
    UnitLevel& operator=(const UnitLevel&) = delete;

    // The cache text of a square world with a node on every cell.
    static std::string WorldCacheText(int worldSize, int cellSize);

private:
    Platform::GameObject* loop_ = nullptr;
};

}  // namespace TestSupport
